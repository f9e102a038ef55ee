#include "editor/commands/print_command.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>

#include "base/file_errors.h"
#include "document/plane.h"
#include "editor/commands/printer_canvas.h"
#include "editor/commands/user_dialogs.h"
#include "editor/drawing/drawing_area.h"
#include "editor/window/editor.h"
#include "editor/window/editor_environment.h"
#include "editor/window/main_controls.h"
#include "editor/window/view_setup.h"

namespace ferlo {

namespace {

// The job's part of its file's name.
const char* jobName(PrintJob job) {
    switch (job) {
    case PrintJob::Side: return "side";
    case PrintJob::Sections: return "sections";
    case PrintJob::Plan: return "plan";
    case PrintJob::Front: return "front";
    case PrintJob::HTop: return "htop";
    }
    return "";
}

// The view a job prints, as the user calls it.
QString viewTitle(PrintJob job) {
    switch (job) {
    case PrintJob::Side: return QStringLiteral("Side view");
    case PrintJob::Sections: return QStringLiteral("Cross-sections");
    case PrintJob::Plan: return QStringLiteral("Plan view");
    case PrintJob::Front: return QStringLiteral("Front view");
    case PrintJob::HTop: return QStringLiteral("Fuselage top view");
    }
    return {};
}

// Why a file cannot be written, in the system's words (a PDF printer that
// cannot begin gives no reason of its own). The probe leaves no file behind.
QString whyNotWritable(const QString& path) {
    QFile probe(path);
    const bool existed = probe.exists();
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return probe.errorString();
    probe.close();
    if (!existed) probe.remove();
    return QStringLiteral("the printer could not begin the document");
}

// Why a file the printer has written is not whole; empty when it is. Qt's
// PDF writer reports no failed write, but a whole PDF file ends in its
// end-of-file line. The reason is the system's when a write at the file's
// end fails now as it failed then.
QString whyNotWhole(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.seek(std::max<qint64>(0, file.size() - 16)) &&
        file.readAll().trimmed().endsWith("%%EOF")) {
        return {};
    }
    QFile probe(path);
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append) && (probe.write("\n") != 1 || !probe.flush())) {
        return probe.errorString();
    }
    return QStringLiteral("the file was not written whole");
}

// The project's file name without its extension; "Untitled" for a project
// never saved or read.
QString projectName(const QString& projectFile) {
    return projectFile.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(projectFile).completeBaseName();
}

// Each job a document of the printer, named after the project and the
// view. A printer that writes a file writes each into a file of its own,
// and is given its chosen file back afterwards. A document has ended only
// when its file is whole, or when the print service, asked as the document
// ends, has taken it. A job's document ends before the next one begins, so
// beginning one finishes the one before it.
class PrinterDocuments : public PrintDocuments {
public:
    PrinterDocuments(QPrinter& printer, LengthUnit unit, QString projectFile, PrintRefusal refusal)
        : printer_(printer),
          unit_(unit),
          projectFile_(std::move(projectFile)),
          refusal_(std::move(refusal)),
          file_(printer.outputFileName()),
          toFiles_(!file_.isEmpty()) {}
    ~PrinterDocuments() override {
        if (toFiles_) printer_.setOutputFileName(file_);
    }
    PrinterDocuments(const PrinterDocuments&) = delete;
    PrinterDocuments& operator=(const PrinterDocuments&) = delete;

    std::unique_ptr<PageCanvas> beginDocument(PrintJob job) override {
        finishDocument();
        job_ = job;
        printer_.setDocName(PrintCommand::documentName(projectFile_, job));
        if (toFiles_) printer_.setOutputFileName(PrintCommand::jobFile(file_, job));
        try {
            const QString file = printer_.outputFileName();
            auto page = std::make_unique<PrinterCanvas>(printer_, unit_, [this, file] { return whyLost(file); });
            underWay_ = toFiles_ ? file : viewTitle(job);
            return page;
        } catch (const WriteError&) {
            if (toFiles_) throw WriteError(whyNotWritable(printer_.outputFileName()).toStdString());
            throw;
        }
    }

    // Why the document that has just ended is lost after all: its `file` is
    // not whole, or the print service did not take it.
    QString whyLost(const QString& file) const { return toFiles_ ? whyNotWhole(file) : refusal_(); }

    // Every document has ended: its file is whole, or the print queue took it.
    void finishDocument() {
        if (!underWay_.isEmpty()) done_.push_back(underWay_);
        underWay_.clear();
    }
    // The printing stopped: the file of the document under way is removed.
    void removeUnfinishedFile() {
        if (toFiles_ && !underWay_.isEmpty()) QFile::remove(underWay_);
        underWay_.clear();
    }

    // The files written, when the printer writes files.
    QStringList written() const { return toFiles_ ? done_ : QStringList(); }

    // What the failure `reason` stopped: the view, where it went, and what
    // was printed before it.
    QString failure(const QString& reason) const {
        QString view = viewTitle(job_).toLower();
        const QString target = toFiles_ ? QStringLiteral(" to ") + printer_.outputFileName()
                                        : QStringLiteral(" on the printer \"") + printer_.printerName() + '"';
        QString message = QStringLiteral("Printing stopped. The ") + view + QStringLiteral(" could not be printed") +
                          target + QStringLiteral(": ") + reason;
        if (!message.endsWith('.')) message += '.';
        if (!done_.isEmpty()) {
            message += toFiles_ ? QStringLiteral("\nThese files were written before:\n")
                                : QStringLiteral("\nThese views went to the printer before:\n");
            message += done_.join('\n');
        }
        return message;
    }

private:
    QPrinter& printer_;
    LengthUnit unit_;
    QString projectFile_;
    PrintRefusal refusal_;
    QString file_;
    bool toFiles_;
    PrintJob job_ = PrintJob::Side;
    QString underWay_;  // the file, or the view, of the document under way
    QStringList done_;  // those of the documents ended
};

}  // namespace

PrintCommand::PrintCommand(Editor& main, ViewSetup& views) : main_(main), views_(views) {}

PrintCommand::~PrintCommand() = default;

QString PrintCommand::jobFile(const QString& file, PrintJob job) {
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    return info.dir().filePath(info.completeBaseName() + '-' + QString::fromLatin1(jobName(job)) + '.' + suffix);
}

QString PrintCommand::documentName(const QString& projectFile, PrintJob job) {
    return projectName(projectFile) + QStringLiteral(" - ") + viewTitle(job);
}

QString PrintCommand::proposedFile(const QString& projectFile) const {
    QString folder = fileFolder_;
    if (folder.isEmpty()) folder = projectFile.isEmpty() ? QDir::homePath() : QFileInfo(projectFile).absolutePath();
    return QDir(folder).filePath(projectName(projectFile) + QStringLiteral(".pdf"));
}

void PrintCommand::run() {
    UserDialogs& dialogs = main_.dialogs();
    const std::optional<PrintSelection> selection = dialogs.selectPrintViews();
    if (!selection) return;
    const EditorEnvironment& env = main_.environment();
    if (!printer_) printer_ = env.makePrinter();
    const QString projectFile = main_.state().projectFile;
    if (!dialogs.setUpPrinter(*printer_, proposedFile(projectFile))) return;
    // The folder chosen for files is proposed next time, also after prints on a queue.
    if (const QString file = printer_->outputFileName(); !file.isEmpty()) fileFolder_ = QFileInfo(file).absolutePath();
    const PrintScreen screen{views_.fittedView(ViewKind::VTop), views_.fittedView(ViewKind::Front),
                             static_cast<double>(main_.controls().DrawArea->width())};
    PrinterDocuments documents(*printer_, main_.plane().units, projectFile, env.printRefusal);
    try {
        printViews(main_.plane(), *selection, screen, documents);
        documents.finishDocument();
    } catch (const std::exception& error) {
        documents.removeUnfinishedFile();
        dialogs.warning(documents.failure(QString::fromStdString(error.what())));
        return;
    }
    if (!documents.written().isEmpty()) {
        dialogs.information(QStringLiteral("Print"), QStringLiteral("The plans were written to these files:\n") +
                                                         documents.written().join('\n'));
    }
}

}  // namespace ferlo
