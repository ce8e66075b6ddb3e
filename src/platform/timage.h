#pragma once

#include "tgraphiccontrol.h"

#include <QImage>

// Shows a picture: at its own size from the top-left corner, centred, or
// stretched over the whole control.
class TImage : public TGraphicControl
{
    Q_OBJECT

public:
    explicit TImage(TWinControl *parent);

    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Center() const { return m_center; }
    void SetCenter(bool center);

protected:
    void Paint(TCanvas &canvas) override;

private:
    QImage m_picture;
    bool m_stretch = false;
    bool m_center = false;
};
