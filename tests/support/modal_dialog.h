#pragma once

#include <chrono>
#include <string>
#include <type_traits>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace ferlo::testing {

// Closes `modal` as its window's frame or Escape would: a dialog is
// rejected (a message box without a Cancel button ignores a close).
inline void dismiss(QWidget& modal) {
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
    } else {
        modal.close();
    }
}

// Runs `open`, which shows a modal dialog of type T and returns once it is
// closed, and `inDialog` on that dialog as soon as it is the active modal
// widget: a timer polls for it in the dialog's own event loop. When no such
// dialog shows by `deadline`, the modal widget open then (if any) is closed
// so that `open` returns, and so is a dialog `inDialog` leaves open: the
// test fails instead of hanging. Gives back what `open` gives.
template <typename T, typename Open, typename InDialog>
auto runModal(Open open, InDialog inDialog, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    bool shown = false;
    QString closedAtDeadline;
    const QDeadlineTimer ends(deadline);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = dynamic_cast<T*>(modal)) {
            poll.stop();
            shown = true;
            const QPointer<QWidget> left(modal);
            inDialog(*dialog);
            if (left != nullptr && left->isVisible()) {
                ADD_FAILURE() << "the dialog was left open; closed";
                dismiss(*left);
            }
        } else if (ends.hasExpired()) {
            poll.stop();
            if (modal != nullptr) {
                closedAtDeadline = modal->metaObject()->className();
                dismiss(*modal);
            }
        }
    });
    const auto finished = [&] {
        poll.stop();
        EXPECT_TRUE(shown) << "the dialog did not show"
                           << (closedAtDeadline.isEmpty()
                                   ? std::string()
                                   : "; " + closedAtDeadline.toStdString() + " was closed instead");
    };
    poll.start();
    if constexpr (std::is_void_v<std::invoke_result_t<Open&>>) {
        open();
        finished();
    } else {
        auto result = open();
        finished();
        return result;
    }
}

}  // namespace ferlo::testing
