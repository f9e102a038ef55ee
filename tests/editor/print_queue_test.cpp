#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>

#include <gtest/gtest.h>

#include "editor/commands/print_command.h"
#include "editor/commands/print_service.h"
#include "editor/commands/qt_user_dialogs.h"
#include "support/cups_print.h"
#include "support/editor_window.h"
#include "support/message_png.h"
#include "support/modal_dialog.h"
#include "support/recording_printer.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

namespace fs = std::filesystem;
using testing::PrinterDocument;
using PrinterChoice = testing::ScriptedDialogs::PrinterChoice;
using testing::RecordingPrinter;

const PrintSelection kEveryView{true, true, true, true, true};

// The editor on a recording printer, made at the first print, whose print
// service answers each document that has ended as `answer` says.
struct QueueEditor {
    testing::EditorWindow editor;
    RecordingPrinter* printer = nullptr;
    std::function<QString()> answer = [] { return QString(); };

    QueueEditor() {
        editor.env.makePrinter = [this] {
            auto made = std::make_unique<RecordingPrinter>();
            printer = made.get();
            return std::unique_ptr<QPrinter>(std::move(made));
        };
        editor.env.printRefusal = [this] { return answer(); };
    }

    std::vector<std::string> documentNames() const {
        std::vector<std::string> names;
        for (const PrinterDocument& d : printer->documents()) names.push_back(d.name.toStdString());
        return names;
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const QString& w : editor.dialogs.warnings) texts.push_back(w.toStdString());
        return texts;
    }
};

const QString kRefused = "the print service did not take it: Destination \"office\" is not accepting jobs.";

// A print queue that refuses a document stops the printing with a message
// naming the view, the printer and the print service's words, and the
// views it took before; the printer ends every document well, as Qt's does.
// The print service is not asked about documents written to files.
TEST(PrintQueue, ARefusedDocumentStopsThePrintingWithAMessage) {
    struct Case {
        const char* name;
        const char* png;
        std::size_t refusedDocument;  // 1-based
        bool toFile;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"the first",
         "print_queue_refused_the_first_view",
         1,
         false,
         {"Printing stopped. The side view could not be printed on the printer \"office\": the print service "
          "did not take it: Destination \"office\" is not accepting jobs."}},
        {"the third",
         "print_queue_refused_the_third_view",
         3,
         false,
         {"Printing stopped. The plan view could not be printed on the printer \"office\": the print service "
          "did not take it: Destination \"office\" is not accepting jobs.\nThese views went to the printer "
          "before:\nSide view\nCross-sections"}},
        {"a file", "print_queue_asked_nothing_of_files", 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        QueueEditor queue;
        MainWindow& main = queue.editor.startSettled();
        queue.answer = [&] { return queue.printer->documents().size() == c.refusedDocument ? kRefused : QString(); };
        queue.editor.dialogs.printSelections = {kEveryView};
        if (c.toFile) {
            queue.editor.dialogs.printerChoices = {QString::fromStdString((dir.path() / "plans.pdf").string())};
        } else {
            queue.editor.dialogs.printerChoices = {PrinterChoice::onQueue("office")};
        }
        main.Bar_ButtonClick("Print");
        testing::saveOutputPng(main.grab().toImage(), c.png);

        EXPECT_EQ(queue.warnings(), c.warnings);
        const std::size_t begun = c.toFile ? 5 : c.refusedDocument;
        ASSERT_EQ(queue.printer->documents().size(), begun);
        for (const PrinterDocument& d : queue.printer->documents()) {
            EXPECT_TRUE(d.ended);
            EXPECT_GT(d.lines, 0);
            EXPECT_EQ(d.queue, c.toFile ? "" : "office");
        }
        EXPECT_EQ(queue.editor.dialogs.informations.size(), c.toFile ? 1u : 0u);
    }
}

// A print service that cannot be reached stops the printing with a message
// saying so and where it was looked for.
TEST(PrintQueue, AServiceThatCannotBeReachedIsSaidToBeSo) {
    testing::TempDir dir;
    const std::string server = (dir.path() / "cups.sock").string();
    const std::string page = dir.write("page.txt", "a page\n");
    QueueEditor queue;
    MainWindow& main = queue.editor.startSettled();
    queue.answer = [&] { return testing::refusalOfAPrint(server, page); };
    queue.editor.dialogs.printSelections = {kEveryView};
    queue.editor.dialogs.printerChoices = {PrinterChoice::onQueue("office")};
    main.Bar_ButtonClick("Print");
    const std::string message =
        "Printing stopped. The side view could not be printed on the printer \"office\": the "
        "print service at " +
        server + " cannot be reached.";
    EXPECT_EQ(queue.warnings(), std::vector<std::string>{message});
    testing::saveWarningPng(QString::fromStdString(message), "print_queue_service_not_reached");
}

// After a refusal, a print on a queue that takes the documents prints every
// view and says nothing.
TEST(PrintQueue, PrintsAgainOnceTheQueueTakesTheDocuments) {
    QueueEditor queue;
    MainWindow& main = queue.editor.startSettled();
    queue.answer = [] { return kRefused; };
    queue.editor.dialogs.printSelections = {kEveryView, kEveryView};
    queue.editor.dialogs.printerChoices = {PrinterChoice::onQueue("office"), PrinterChoice::onQueue("plotter")};
    main.Bar_ButtonClick("Print");
    ASSERT_EQ(queue.editor.dialogs.warnings.size(), 1u);

    queue.answer = [] { return QString(); };
    main.Bar_ButtonClick("Print");
    testing::saveOutputPng(main.grab().toImage(), "print_queue_printed_after_a_refusal");
    EXPECT_EQ(queue.editor.dialogs.warnings.size(), 1u);
    EXPECT_TRUE(queue.editor.dialogs.informations.empty());
    EXPECT_EQ(
        queue.documentNames(),
        (std::vector<std::string>{"Untitled - Side view", "Untitled - Side view", "Untitled - Cross-sections",
                                  "Untitled - Plan view", "Untitled - Front view", "Untitled - Fuselage top view"}));
    EXPECT_EQ(queue.printer->documents().back().queue, "plotter");
}

// Prints through the real printer dialog, which `print` opens, to a file
// of the name it proposes in `folder`; gives back the name proposed. The
// dialog showing Print to File is saved as `png`.
QString printToFileThroughTheDialog(const std::function<void()>& print, const fs::path& folder,
                                    const std::string& png) {
    QString proposed;
    testing::runModal<QPrintDialog>(print, [&](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        auto* file = dialog.findChild<QLineEdit*>("filename");
        ASSERT_TRUE(printers != nullptr && file != nullptr) << "no printer or file box";
        proposed = file->text();
        printers->setCurrentIndex(printers->count() - 1);  // Print to File (PDF)
        testing::saveOutputPng(dialog.grab().toImage(), png);
        file->setText(QString::fromStdString((folder / QFileInfo(proposed).fileName().toStdString()).string()));
        dialog.accept();
    });
    return proposed;
}

// Prints of every view: to files through the real printer dialog, on the
// queue "office", and the project saved as a file.
struct FilePrints {
    explicit FilePrints(QueueEditor& editor) : queue(editor) {}

    QueueEditor& queue;
    QtUserDialogs realDialogs;

    // Prints every view to a file through the real printer dialog into
    // `folder`; gives back the file the dialog proposed. The dialog showing
    // Print to File is saved as print_dialog_<png>.
    QString toFile(const fs::path& folder, const std::string& png) {
        auto& dialogs = queue.editor.dialogs;
        dialogs.printerDialogs = &realDialogs;
        dialogs.printSelections = {kEveryView};
        const QString proposed = printToFileThroughTheDialog([&] { queue.editor.main->Bar_ButtonClick("Print"); },
                                                             folder, "print_dialog_" + png);
        dialogs.printerDialogs = nullptr;
        return proposed;
    }
    void onQueue() {
        queue.editor.dialogs.printSelections = {kEveryView};
        queue.editor.dialogs.printerChoices = {PrinterChoice::onQueue("office")};
        queue.editor.main->Bar_ButtonClick("Print");
    }
    void saveAs(const fs::path& file) {
        queue.editor.dialogs.saveChoices = {{QString::fromStdString(file.string()), 1}};
        queue.editor.main->Bar_ButtonClick("Save");
    }
};

QString inFolder(const fs::path& folder, const char* name) { return QString::fromStdString((folder / name).string()); }

// Printing to a file, the printer dialog proposes a file named after the
// project, before any print and after every print, on a queue (whose
// documents are named after the views) or to files of an earlier name, in
// the folder the plans last went to as files, and the files are named
// after it. Before any print to files it proposes the home folder.
TEST(PrintQueue, PrintToFileProposesTheProjectsNameInTheFolderLastUsed) {
    testing::TempDir dir;
    QueueEditor queue;
    queue.editor.startSettled();
    FilePrints prints(queue);

    const char* const moments[] = {"untitled_first", "untitled_after_a_queue", "untitled_after_a_queue_again"};
    fs::path last = QDir::homePath().toStdString();
    for (int round = 0; round <= 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) prints.onQueue();
        const fs::path folder = dir.path() / std::to_string(round);
        fs::create_directories(folder);
        EXPECT_EQ(prints.toFile(folder, moments[round]), inFolder(last, "Untitled.pdf"));
        for (const char* job : {"side", "sections", "plan", "front", "htop"}) {
            EXPECT_TRUE(fs::exists(folder / (std::string("Untitled-") + job + ".pdf"))) << job;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);
        last = folder;
    }
    EXPECT_TRUE(queue.editor.dialogs.warnings.empty());

    // Saved under a name with dots of its own, the project names the file.
    prints.saveAs(dir.path() / "v1.2 glider.flx");
    prints.onQueue();
    EXPECT_EQ(prints.toFile(dir.path(), "saved_with_dots"), inFolder(last, "v1.2 glider.pdf"));
    EXPECT_TRUE(fs::exists(dir.path() / "v1.2 glider-htop.pdf"));

    // Saved under another name right after printing to files.
    prints.saveAs(dir.path() / "glider.flx");
    EXPECT_EQ(prints.toFile(dir.path(), "saved_after_files"), inFolder(dir.path(), "glider.pdf"));
    EXPECT_TRUE(fs::exists(dir.path() / "glider-htop.pdf"));
}

// Before its plans went to files, Print to File proposes the project's own
// folder, also after a print on a queue.
TEST(PrintQueue, PrintToFileProposesTheProjectsFolder) {
    testing::TempDir dir;
    const fs::path projects = dir.path() / "projects";
    fs::create_directories(projects);
    QueueEditor queue;
    queue.editor.startSettled();
    FilePrints prints(queue);
    prints.saveAs(projects / "glider.flx");
    prints.onQueue();
    EXPECT_EQ(prints.toFile(dir.path(), "in_the_projects_folder"), inFolder(projects, "glider.pdf"));
    EXPECT_TRUE(fs::exists(dir.path() / "glider-side.pdf"));
}

}  // namespace
}  // namespace ferlo
