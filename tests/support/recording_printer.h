#pragma once

#include <vector>

#include <QFile>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QString>

namespace ferlo::testing {

// One document a RecordingPrinter was given.
struct PrinterDocument {
    QString name;   // the printer's document name as it began
    QString queue;  // the print queue it went to; empty for a file
    QString file;   // the file it went into; empty for a print queue
    int pages = 1;
    int lines = 0;
    bool ended = false;
};

// The engine of a RecordingPrinter: its settings are those of Qt's PDF
// printer (page, resolution, names, output file); its documents are
// recorded instead of printed. Like Qt's printer on a print queue, it ends
// every document well: what the queue answered is for the print service to
// tell.
class RecordingPrintEngine : public QPaintEngine, public QPrintEngine {
public:
    RecordingPrintEngine() : QPaintEngine(AllFeatures) { settings_.setOutputFormat(QPrinter::PdfFormat); }

    std::vector<PrinterDocument> documents;

    // QPaintEngine
    bool begin(QPaintDevice*) override {
        PrinterDocument document;
        document.name = property(PPK_DocumentName).toString();
        document.file = property(PPK_OutputFileName).toString();
        if (document.file.isEmpty()) document.queue = property(PPK_PrinterName).toString();
        // A file is opened as Qt's PDF printer opens it: one that cannot be
        // written fails the beginning.
        if (!document.file.isEmpty() && !QFile(document.file).open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state_ = QPrinter::Error;
            return false;
        }
        documents.push_back(document);
        state_ = QPrinter::Active;
        return true;
    }
    bool end() override {
        PrinterDocument& document = documents.back();
        document.ended = true;
        if (!document.file.isEmpty()) {
            QFile file(document.file);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                file.write(QStringLiteral("%1: %2 pages\n%%EOF\n").arg(document.name).arg(document.pages).toUtf8());
            }
        }
        state_ = QPrinter::Idle;
        return true;
    }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF*, int count) override { documents.back().lines += count; }
    Type type() const override { return User; }

    // QPrintEngine
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        settings_.printEngine()->setProperty(key, value);
    }
    QVariant property(PrintEnginePropertyKey key) const override { return settings_.printEngine()->property(key); }
    bool newPage() override {
        ++documents.back().pages;
        return true;
    }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override {
        return settings_.printEngine()->metric(metric);
    }
    QPrinter::PrinterState printerState() const override { return state_; }

private:
    QPrinter settings_{QPrinter::HighResolution};
    QPrinter::PrinterState state_ = QPrinter::Idle;
};

// A printer the program cannot tell from a system's: with an output file
// name its documents go into that file (a line of text and the end line of
// a PDF file), without one to the print queue of its printer name. Its
// documents are recorded.
class RecordingPrinter : public QPrinter {
public:
    RecordingPrinter() : QPrinter(QPrinter::HighResolution) {
        // Qt keeps the engines of a PDF printer while its format stays: an
        // output file name makes no other printer of it.
        setOutputFormat(QPrinter::PdfFormat);
        setEngines(&engine_, &engine_);
    }
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    // What the printer dialog does when a print queue is picked.
    void selectQueue(const QString& queue) {
        engine_.setProperty(QPrintEngine::PPK_PrinterName, queue);
        engine_.setProperty(QPrintEngine::PPK_OutputFileName, QString());
    }
    const std::vector<PrinterDocument>& documents() const { return engine_.documents; }

private:
    RecordingPrintEngine engine_;
};

}  // namespace ferlo::testing
