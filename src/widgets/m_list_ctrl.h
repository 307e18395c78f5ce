#pragma once

#include "framework/controls.h"

// A list whose columns cannot be dragged so narrow that they are lost.
class MListCtrl : public CListCtrl
{
protected:
    std::optional<LRESULT> OnNotify(NMHDR& notification) override;
};
