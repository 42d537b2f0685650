// render_picture INPUT OUTPUT.png WIDTH
// INPUT.svg is drawn WIDTH pixels wide at its own aspect ratio; INPUT.html is
// laid out WIDTH pixels wide on a white page as tall as its text.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

namespace {

// Draws the SVG stretched over the whole image, whose height follows from the default size of the
// drawing.
QImage renderSvg(const QString &input, int width)
{
    QSvgRenderer renderer(input);
    const QSize size = renderer.defaultSize();
    // Multiplying before dividing keeps the ratio in whole numbers: a 300 by 200 drawing at width
    // 600 gives 600 * 200 / 300 = 400 pixels.
    QImage image(width, width * size.height() / size.width(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QImage renderHtml(const QString &input, int width)
{
    QFile file(input);
    file.open(QIODevice::ReadOnly);
    QTextDocument document;
    document.setDocumentMargin(24);
    document.setHtml(QString::fromUtf8(file.readAll()));
    // The width wraps the text and so decides the height; it has to be set before the size is read
    // for the image.
    document.setTextWidth(width);
    QImage image(width, static_cast<int>(document.size().height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    document.drawContents(&painter);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_picture INPUT OUTPUT.png WIDTH\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const int width = QString(argv[3]).toInt();
    const QImage image = input.endsWith(".svg") ? renderSvg(input, width) : renderHtml(input, width);
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
