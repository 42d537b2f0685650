#pragma once
// The displays beside the sliders: a value in seven-segment digits whose
// strokes are thick enough to be read from the back of a classroom.
//
// QLCDNumber draws its segments a tenth of the digit's height thick at
// their middle, tapering to points, which at the launcher's sizes is one
// or two pixels: a "1" is a hairline. This display keeps QLCDNumber's value,
// digit count and size, and draws each segment as a bar a sixth of the
// digit's height thick, as lettering meant for reading at a distance is
// (signs and scoreboards have strokes of a fifth to an eighth of their
// height; text type, a tenth or less).

#include <QLCDNumber>
#include <QString>

class SegmentDisplay : public QLCDNumber
{
    Q_OBJECT

public:
    explicit SegmentDisplay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

