#pragma once
// Answers the launcher's modal message boxes from the event loop: every box
// that becomes the active modal widget is recorded and closed by clicking the
// button with the given text.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

struct SeenMessageBox
{
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttonTexts;
};

class MessageBoxWatcher : public QObject
{
public:
    explicit MessageBoxWatcher(const QString &answer) : answer(answer)
    {
        QObject::connect(&timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        timer.start(20);
    }

    QList<SeenMessageBox> seen;

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        SeenMessageBox record{box->objectName(), box->windowTitle(), box->text(), box->icon(), {}};
        QAbstractButton *toClick = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            record.buttonTexts << button->text();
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
