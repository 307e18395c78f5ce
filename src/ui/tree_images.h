#pragma once

#include "framework/controls.h"

// The positions in the tree's image list.
enum TreeImage : int
{
    ImageRoot = 1,
    ImageReview = 2,
    ImageSentGroup = 3,
    ImageJoinedGroup = 4,
    ImageFolder = 6,
    ImageReviewEnded = 7,
    ImagePpdf = 8,
    ImagePpdfEnded = 9,
};

TreeImage ReviewImage(const CString& documentPath, bool ended);

// In the size that suits the screen.
CImageList CreateImageList();
