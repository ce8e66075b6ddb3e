#include "tgraphiccontrol.h"

TGraphicControl::TGraphicControl(TWinControl *parent)
    : TControl(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
