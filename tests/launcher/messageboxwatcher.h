#pragma once
// Answers the launcher's modal message boxes from the event loop: every box
// that becomes the active modal widget is recorded and closed by clicking the
// button with the given text, at once or once it has been up for a while.
//
// A box that no watcher answers is one the test did not expect: it is closed
// and the test program fails at once with the box's text, rather than wait
// on it until the test's time runs out.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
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
    // A box is answered once it has been up for `patienceMs` (at once by
    // default); one that closes by itself before is only recorded.
    explicit MessageBoxWatcher(const QString &answer, int patienceMs = 0)
        : answer(answer), patienceMs(patienceMs)
    {
        ++answeringWatchers();
        QObject::connect(&timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        timer.start(20);
    }

    ~MessageBoxWatcher() override { --answeringWatchers(); }
    MessageBoxWatcher(const MessageBoxWatcher &) = delete;
    MessageBoxWatcher &operator=(const MessageBoxWatcher &) = delete;

    QList<SeenMessageBox> seen;
    int answered = 0;  // how many of them this watcher closed

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        if (box != shown) {
            shown = box;
            shownFor.start();
            seen << record(box);
        }
        if (shownFor.elapsed() < patienceMs)
            return;
        QAbstractButton *toClick = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                toClick = button;
        }
        ++answered;
        shown = nullptr;
        if (toClick != nullptr)
            toClick->click();
        else
            box->reject();
    }

    static SeenMessageBox record(QMessageBox *box)
    {
        SeenMessageBox record{box->objectName(), box->windowTitle(), box->text(), box->icon(), {},
                              {}, {}};
        if (const auto *text = box->findChild<QLabel *>("qt_msgbox_label"))
            record.textFont = text->font();
        for (QAbstractButton *button : box->buttons()) {
            record.buttonTexts << button->text();
            record.buttonFonts << button->font();
        }
        return record;
    }

    QString answer;
    int patienceMs;
    QPointer<QMessageBox> shown;  // the box up now, recorded
    QElapsedTimer shownFor;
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
