/*
 * Builds the tree's image list, with one scaled icon for each position, and picks a review's
 * position from its document's path and whether it has ended. CreateImageList walks kIcons in
 * order and has LoadTreeIcon fetch each icon.
 */
#include "ui/tree_images.h"

#include "framework/application.h"
#include "framework/gdi.h"
#include "res/resource.h"

#include <shellapi.h>

namespace {

struct IconIds
{
    UINT normal;
    UINT highDpi;
};

// Indexed by image position, so the order must follow TreeImage: ImageFolder is 6 and meets the
// empty entry.
constexpr IconIds kIcons[] = {
    {IDI_TREE_UPDATE, IDI_TREE_UPDATE_HIDPI},
    {IDI_TREE_ROOT, IDI_TREE_ROOT_HIDPI},
    {IDI_TREE_REVIEW, IDI_TREE_REVIEW_HIDPI},
    {IDI_TREE_SENT, IDI_TREE_SENT_HIDPI},
    {IDI_TREE_JOINED, IDI_TREE_JOINED_HIDPI},
    {IDI_TREE_SERVER, IDI_TREE_SERVER_HIDPI},
    {}, // a folder looks as it does in the shell
    {IDI_TREE_REVIEW_ENDED, IDI_TREE_REVIEW_ENDED_HIDPI},
    {IDI_TREE_PPDF, IDI_TREE_PPDF_HIDPI},
    {IDI_TREE_PPDF_ENDED, IDI_TREE_PPDF_ENDED_HIDPI},
};

UniqueIcon LoadTreeIcon(int image, int width, int height)
{
    if (image == ImageFolder) {
        SHFILEINFOW folder{};
        // The caller owns the icon it gets, hence the UniqueIcon. The handle stays null if the
        // call fails.
        SHGetFileInfoW(L"C:\\WINDOWS", 0, &folder, sizeof folder, SHGFI_ICON | SHGFI_SMALLICON);
        return UniqueIcon{folder.hIcon};
    }
    const UINT id = IsHighDpiScale() ? kIcons[image].highDpi : kIcons[image].normal;
    return UniqueIcon{
        static_cast<HICON>(LoadImageW(AppInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0))};
}

} // namespace

TreeImage ReviewImage(const CString& documentPath, bool ended)
{
    const CString extension = L".ppdf";
    // Case is ignored, so an ended plan.PPDF gets ImagePpdfEnded.
    if (documentPath.Right(extension.GetLength()).EqualsNoCase(extension))
        return ended ? ImagePpdfEnded : ImagePpdf;
    return ended ? ImageReviewEnded : ImageReview;
}

CImageList CreateImageList()
{
    constexpr int kImageSize = 16;
    constexpr int kCount = std::size(kIcons);
    // At a scale of 1.5 the 16 becomes 24.
    const int width = static_cast<int>(kImageSize * ScreenScaleX());
    const int height = static_cast<int>(kImageSize * ScreenScaleY());

    // The list has its full length first, so that an icon that fails to load shifts no other.
    CImageList images{ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, kCount, 0)};
    ImageList_SetImageCount(images.get(), kCount);
    // ImageList_ReplaceIcon copies the icon, so each temporary can be destroyed at the end of its
    // statement.
    for (int image = 0; image < kCount; ++image)
        ImageList_ReplaceIcon(images.get(), image, LoadTreeIcon(image, width, height).get());
    return images;
}
