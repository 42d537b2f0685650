#include "screenfit.h"

#include "DemonstrationTable.h"
#include "parameterpanel.h"
#include "ui_molboxgui.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Share of the screen width that the menu, pages and parameter rows take.
const double CONTENT_WIDTH_SHARE = 0.6;
// Sizes the form gives where there is room, in pixels.
const int ABOUT_BOTTOM_GAP = 50;
const int THEORY_IMAGE_MIN_HEIGHT = 500;
const int ROW_MARGIN = 20;
// Height of a display's digits over the capital height of the labels' font.
const double DIGIT_TO_CAPITAL = 1.6;
// A display draws a digit two segment lengths high and is 12/5 segment
// lengths high itself.
const double DISPLAY_TO_SEGMENT = 12.0 / 5.0;

int verticalMargins(const QLayout *layout)
{
    const QMargins margins = layout->contentsMargins();
    return margins.top() + margins.bottom();
}

// Height the text of a browser takes when laid out at the browser's width.
int textHeight(const QTextBrowser *browser)
{
    const std::unique_ptr<QTextDocument> text(browser->document()->clone());
    text->setTextWidth(browser->maximumWidth());
    return static_cast<int>(text->size().height()) + 2 * browser->frameWidth();
}

// The row layouts of the panel and the margins each has where there is room
// (the mode row has no top margin).
struct RowMargins
{
    QBoxLayout *row;
    int top;
};

QList<RowMargins> panelRows(Ui::MolboxGUI *ui)
{
    return {{ui->ChooseAnimationLine, 0},    {ui->ParticlesCountLine, ROW_MARGIN},
            {ui->ParticleRadiusLine, ROW_MARGIN}, {ui->ParticleMaxVelocityLine, ROW_MARGIN},
            {ui->horizontalLayout_8, ROW_MARGIN}, {ui->HoleSizeLine, ROW_MARGIN}};
}

void setRowMargins(Ui::MolboxGUI *ui, int margin)
{
    for (const RowMargins &r : panelRows(ui))
        r.row->setContentsMargins(0, std::min(r.top, margin), 0, margin);
}

// Row margins that count in the panel's height: those of the rows shown.
int shownMarginCount(Ui::MolboxGUI *ui)
{
    int count = 0;
    for (const RowMargins &r : panelRows(ui)) {
        if (!r.row->isEmpty())
            count += r.top > 0 ? 2 : 1;
    }
    return count;
}

// A picture of a document: its own size, in the pixels it is drawn in where
// nothing scales it (none where it cannot be read). Read from the file's
// header where the document has not decoded the picture yet.
QSize pictureSize(QTextDocument *document, const QTextImageFormat &picture)
{
    const QVariant data = document->resource(QTextDocument::ImageResource, QUrl(picture.name()));
    if (data.userType() == QMetaType::QPixmap)
        return data.value<QPixmap>().deviceIndependentSize().toSize();
    if (data.userType() == QMetaType::QImage)
        return data.value<QImage>().deviceIndependentSize().toSize();
    QByteArray bytes = data.toByteArray();
    QBuffer file(&bytes);
    return QImageReader(&file).size();
}

int panelHeight(const QLayout *layout, int width, bool least)
{
    if (!layout->hasHeightForWidth())
        return least ? layout->totalMinimumSize().height() : layout->totalSizeHint().height();
    return least ? layout->totalMinimumHeightForWidth(width) : layout->totalHeightForWidth(width);
}

} // namespace

int ContentWidth()
{
    const int HOST_WIDTH = QGuiApplication::primaryScreen()->geometry().width();
    return static_cast<int>(CONTENT_WIDTH_SHARE * HOST_WIDTH);
}

void WidenModeButtonsToTexts(Ui::MolboxGUI *ui)
{
    for (const Demonstration &d : demonstrations) {
        QRadioButton *mode = DemonstrationButton(ui, d);
        mode->setFixedWidth(std::max(mode->minimumWidth(), mode->sizeHint().width()));
    }
}

void SizeDisplaysToLabels(Ui::MolboxGUI *ui)
{
    const int capital = QFontMetrics(ui->ParticleCountLabelLeft->font()).capHeight();
    const int segment = static_cast<int>(std::ceil(DIGIT_TO_CAPITAL * capital / 2.0));
    const int height = static_cast<int>(std::ceil(DISPLAY_TO_SEGMENT * segment));
    for (QLCDNumber *display : {ui->ParticleCountDisplay, ui->ParticleRadiusDisplay,
                                ui->ParticleMaxVelocityDisplay, ui->SmallVolumeDisplay,
                                ui->HoleSizeDisplay}) {
        display->setFixedHeight(height);
        // Centred in its row, a display no longer caps the row's height: a
        // label beside it keeps the lines its wrapped text needs.
        for (const RowMargins &r : panelRows(ui))
            r.row->setAlignment(display, Qt::AlignVCenter);
    }
}

void FitAboutPage(Ui::MolboxGUI *ui, int pageHeight)
{
    const int new_width = ContentWidth();
    const int room = pageHeight - verticalMargins(ui->horizontalLayout_3) -
                     2 * ui->verticalLayout_5->spacing() - ui->BackFromAbout->minimumHeight();
    int pictureHeight = static_cast<int>(new_width / PHOTO_SCALE);
    const int textRoom = room - pictureHeight;
    const int leastText = ui->textBrowser_3->minimumSizeHint().height();

    // The gap below the button goes first, to the text; then the picture
    // shrinks, keeping its shape, until the text has its least height.
    const int gap = std::clamp(textRoom - textHeight(ui->textBrowser_3), 0, ABOUT_BOTTOM_GAP);
    ui->verticalLayout_5->setContentsMargins(0, 0, 0, gap);
    int pictureWidth = new_width;
    if (textRoom < leastText) {
        pictureHeight = std::max(0, room - leastText);
        pictureWidth = std::min(new_width, static_cast<int>(pictureHeight * PHOTO_SCALE));
    }
    ui->label_3->setFixedSize(pictureWidth, pictureHeight);
}

void FitTheoryPage(Ui::MolboxGUI *ui, int pageHeight)
{
    const int room = pageHeight - verticalMargins(ui->horizontalLayout_6) -
                     ui->verticalLayout_8->spacing() - ui->BackFromTheory->minimumHeight();
    ui->textBrowser_6->setMinimumHeight(std::clamp(room, 0, THEORY_IMAGE_MIN_HEIGHT));
}

void FitTheoryPictures(Ui::MolboxGUI *ui)
{
    QTextBrowser *browser = ui->textBrowser_6;
    QTextDocument *document = browser->document();
    const int room =
        browser->viewport()->width() - 2 * static_cast<int>(std::ceil(document->documentMargin()));

    // The pictures' places first: a changed format is a change of the document.
    QList<QPair<QTextFragment, QTextImageFormat>> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                pictures.append({it.fragment(), format.toImageFormat()});
        }
    }
    for (auto &[fragment, picture] : pictures) {
        const QSize own = pictureSize(document, picture);
        if (own.isEmpty())
            continue;
        // Both sides given, the document lays the picture out without decoding it.
        const int width = std::clamp(room, 1, own.width());
        const int height = static_cast<int>(std::lround(double(width) * own.height() / own.width()));
        if (picture.width() == width && picture.height() == height)
            continue;
        picture.setWidth(width);
        picture.setHeight(height);
        QTextCursor cursor(document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture);
    }
}

void FitParameterPanel(Ui::MolboxGUI *ui, const QSize &page)
{
    QHBoxLayout *panel = ui->horizontalLayout_5;

    // The launch and back buttons: half the content width, less where the
    // rows need the room.
    const int rowsWidth = ui->verticalLayout_6->minimumSize().width();
    const int buttonRoom = page.width() - rowsWidth - 2 * panel->spacing();
    const int buttonWidth = std::max(std::min(ContentWidth() / 2, buttonRoom),
                                     ui->LaunchAnimaton->minimumSizeHint().width());
    ui->LaunchAnimaton->setFixedWidth(buttonWidth);
    ui->BackFromAnimation->setFixedWidth(buttonWidth);

    const int width = std::min(page.width(), panel->totalSizeHint().width());

    // Row margins where the least height of the panel would not fit otherwise.
    // They are set only when they change: a change lays the panel out anew.
    const int margin = ui->HoleSizeLine->contentsMargins().bottom();
    const int margins = shownMarginCount(ui);
    const int excess = panelHeight(panel, width, true) + margins * (ROW_MARGIN - margin) -
                       page.height();
    int fittingMargin = ROW_MARGIN;
    if (excess > 0 && margins > 0)
        fittingMargin = std::max(0, ROW_MARGIN - (excess + margins - 1) / margins);
    if (fittingMargin != margin)
        setRowMargins(ui, fittingMargin);

    const int height = std::max(std::min(page.height(), panelHeight(panel, width, false)),
                                panelHeight(panel, width, true));
    ui->widget->setGeometry(0, 0, width, height);
}
