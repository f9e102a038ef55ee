#include "editor/commands/release_warning.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "editor/commands/user_dialogs.h"

namespace ferlo {

namespace {

// Watches the application's events for the release, then shows the warning
// once the release has reached its widget, and goes.
class WarningAfterRelease : public QObject {
public:
    WarningAfterRelease(QWidget& pressed, UserDialogs& dialogs, QString text)
        : QObject(&pressed), dialogs_(dialogs), text_(std::move(text)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    dialogs_.warning(text_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    UserDialogs& dialogs_;
    QString text_;
};

}  // namespace

void warnAfterRelease(QWidget& pressed, UserDialogs& dialogs, const QString& text) {
    new WarningAfterRelease(pressed, dialogs, text);
}

}  // namespace ferlo
