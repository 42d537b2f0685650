#pragma once
// Answers the launcher's modal message boxes from the event loop: every box
// that becomes the active modal widget is recorded and closed by clicking the
// button with the given text.
//
// A box that no watcher answers is one the test did not expect: it is closed
// and the test program fails at once with the box's text, rather than wait
// on it until the test's time runs out.

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

struct SeenMessageBox
{
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttonTexts;
    QFont textFont;            // of the text
    QList<QFont> buttonFonts;  // of each button
};

// How many watchers answer boxes now.
inline int &answeringWatchers()
{
    static int count = 0;
    return count;
}

class MessageBoxWatcher : public QObject
{
public:
    explicit MessageBoxWatcher(const QString &answer) : answer(answer)
    {
        ++answeringWatchers();
        QObject::connect(&timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        timer.start(20);
    }

    ~MessageBoxWatcher() override { --answeringWatchers(); }
    MessageBoxWatcher(const MessageBoxWatcher &) = delete;
    MessageBoxWatcher &operator=(const MessageBoxWatcher &) = delete;

    QList<SeenMessageBox> seen;

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        SeenMessageBox record{box->objectName(), box->windowTitle(), box->text(), box->icon(), {},
                              {}, {}};
        if (const auto *text = box->findChild<QLabel *>("qt_msgbox_label"))
            record.textFont = text->font();
        QAbstractButton *toClick = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            record.buttonTexts << button->text();
            record.buttonFonts << button->font();
            if (button->text() == answer)
                toClick = button;
        }
        seen << record;
        if (toClick != nullptr)
            toClick->click();
        else
            box->reject();
    }

    QString answer;
    QTimer timer;
};

// Fails the test program on a message box that no watcher answers; started
// with the application object of every launcher test.
inline void failOnUnexpectedMessageBoxes()
{
    auto *look = new QTimer(QCoreApplication::instance());
    QObject::connect(look, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || answeringWatchers() > 0)
            return;
        const QByteArray title = box->windowTitle().toUtf8();
        const QByteArray text = box->text().toUtf8();
        box->reject();
        std::fprintf(stderr, "FAIL!  : a message box the test did not expect: \"%s\": \"%s\"\n",
                     title.constData(), text.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    });
    look->start(50);
}
Q_COREAPP_STARTUP_FUNCTION(failOnUnexpectedMessageBoxes)
