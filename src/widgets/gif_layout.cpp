/*
 * Splits the raw bytes of a GIF into its header and one run of blocks for each graphic, without
 * decoding pixels. ReadGifLayout checks the header, then ReadGraphics has FirstBlock measure one
 * block at a time, cuts it off the front and gathers a control extension and the graphic behind it
 * into one entry. MakeSingleFrameGif later puts such a run behind the shared header. The layout
 * holds views, so the caller's data must outlive it.
 */
#include "widgets/gif_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kSignature = "GIF";
constexpr char kTrailer = ';';

// The fixed beginnings of the blocks, as they lie in the file.
#pragma pack(push, 1)
struct ScreenDescriptor
{
    char signatureAndVersion[6];
    std::uint16_t width, height;
    std::uint8_t flags, backgroundIndex, aspect;
};

struct ControlExtension
{
    std::uint8_t introducer, label, size, flags;
    std::uint16_t delay;
    std::uint8_t transparentIndex, terminator;
};

struct ImageDescriptor
{
    std::uint8_t separator;
    std::uint16_t left, top, width, height;
    std::uint8_t flags;
};

struct Colour
{
    std::uint8_t red, green, blue;
};
#pragma pack(pop)

// The top bit of a flags byte says that a colour table is present, and the low three bits give its
// size. The disposal lies in bits 2 to 4 of the control extension's flags.
constexpr unsigned kHasColourTable = 0x80;
constexpr unsigned kColourTableSizeMask = 0x07;
constexpr unsigned kDisposalShift = 2;
constexpr unsigned kDisposalMask = 0x07;
constexpr std::size_t kCodeSizeLength = 1;

enum class BlockKind
{
    Ignored,
    Control,
    PlainText,
    Image,
};

// Tells FirstBlock how to recognise a block and where its variable part begins. The fixed length
// counts from the block's first byte, so it includes the start.
struct BlockType
{
    std::string_view start;
    BlockKind kind;
    std::size_t fixedLength;
};

constexpr BlockType kBlockTypes[] = {
    {"\x21\xFF", BlockKind::Ignored, 14}, // application extension
    {"\x21\xFE", BlockKind::Ignored, 2},  // comment
    {"\x21\xF9", BlockKind::Control, sizeof(ControlExtension)},
    {"\x21\x01", BlockKind::PlainText, 15},
    {"\x2C", BlockKind::Image, sizeof(ImageDescriptor)},
};

struct Block
{
    BlockKind kind;
    std::string_view bytes;
};

// The caller has made sure that the bytes are there.
template <typename Record>
Record ReadRecord(std::string_view bytes)
{
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

// A size field of n stands for 2 << n colours: flags of 0x80 give 2, and 0x87 give 256. Without
// the top bit there is no table and the count is 0.
std::size_t ColourCount(std::uint8_t flags)
{
    return flags & kHasColourTable ? std::size_t{2} << (flags & kColourTableSizeMask) : 0;
}

// The offset after a chain of sub-blocks; none when the data ends before the chain does.
std::optional<std::size_t> SkipSubBlocks(std::string_view data, std::size_t offset)
{
    while (offset < data.size()) {
        // A signed char would turn lengths above 127 negative and move the offset backwards.
        const auto length = static_cast<std::uint8_t>(data[offset]);
        // The length does not count its own byte. For the chain 02 AA BB 00 the offset goes from 0
        // to 3, then to 4, which is returned.
        offset += length + 1;
        if (length == 0)
            return offset;
    }
    return std::nullopt;
}

std::optional<Block> FirstBlock(std::string_view data)
{
    const auto type =
        std::ranges::find_if(kBlockTypes, [&](const BlockType& row) { return data.starts_with(row.start); });
    // The trailer matches no row, so it ends the list in the same way as an unknown block.
    if (type == std::end(kBlockTypes) || data.size() < type->fixedLength)
        return std::nullopt;

    std::size_t headLength = type->fixedLength;
    // An image's own colour table and the code size byte stand before its sub-blocks. With flags
    // of 0x81 that makes 10 + 4 * 3 + 1 = 23 bytes.
    if (type->kind == BlockKind::Image)
        headLength += ColourCount(ReadRecord<ImageDescriptor>(data).flags) * sizeof(Colour) + kCodeSizeLength;

    // A control extension has no chain to skip, as its record already includes the terminator.
    const auto length = type->kind == BlockKind::Control ? headLength : SkipSubBlocks(data, headLength);
    if (!length)
        return std::nullopt;
    return Block{type->kind, data.substr(0, *length)};
}

std::vector<GifGraphic> ReadGraphics(std::string_view data)
{
    std::vector<GifGraphic> graphics;
    GifGraphic graphic;
    // Where the graphic being read begins, once one of its blocks has been met.
    const char* start = nullptr;
    while (const std::optional<Block> block = FirstBlock(data)) {
        data.remove_prefix(block->bytes.size());
        // Only the first control extension before a graphic sets its delay and disposal. A second
        // one merely stays among the blocks.
        if (block->kind == BlockKind::Control && !start) {
            const auto control = ReadRecord<ControlExtension>(block->bytes);
            start = block->bytes.data();
            graphic.delay = control.delay;
            // Flags of 0x09 give (0x09 >> 2) & 7 = 2, which is RestoreBackground.
            graphic.disposal = static_cast<GifDisposal>((control.flags >> kDisposalShift) & kDisposalMask);
        } else if (block->kind == BlockKind::Image || block->kind == BlockKind::PlainText) {
            if (block->kind == BlockKind::Image) {
                const auto image = ReadRecord<ImageDescriptor>(block->bytes);
                graphic.position = {image.left, image.top};
                graphic.size = {image.width, image.height};
            }
            // The data has already moved past this block, so its new beginning is the end of the
            // run. Comments and application extensions between the control extension and the
            // graphic are included.
            graphic.blocks = {start ? start : block->bytes.data(), data.data()};
            graphics.push_back(graphic);
            // Without this, a following graphic that has no control extension would inherit this
            // one's delay and disposal.
            graphic = {};
            start = nullptr;
        }
    }
    return graphics;
}

} // namespace

bool HasGifSignature(std::string_view data)
{
    return data.starts_with(kSignature);
}

std::optional<GifLayout> ReadGifLayout(std::string_view data)
{
    if (data.size() < sizeof(ScreenDescriptor))
        return std::nullopt;
    const auto screen = ReadRecord<ScreenDescriptor>(data);
    const std::size_t colours = ColourCount(screen.flags);
    const std::size_t headerLength = sizeof screen + colours * sizeof(Colour);
    if (data.size() < headerLength)
        return std::nullopt;

    GifLayout layout{.header = data.substr(0, headerLength),
                     .size = {screen.width, screen.height},
                     .graphics = ReadGraphics(data.substr(headerLength))};
    // Without a table the count is 0, so no index passes and the background stays unset.
    if (screen.backgroundIndex < colours) {
        // Colour 5 begins at 13 + 5 * 3 = 28.
        const auto colour =
            ReadRecord<Colour>(data.substr(sizeof screen + screen.backgroundIndex * sizeof(Colour)));
        layout.background = RGB(colour.red, colour.green, colour.blue);
    }
    return layout;
}

std::string MakeSingleFrameGif(const GifLayout& layout, const GifGraphic& graphic)
{
    return std::string(layout.header).append(graphic.blocks) + kTrailer;
}

std::chrono::milliseconds GifFrameDuration(int delay)
{
    constexpr auto kDelayUnit = 10ms;
    constexpr auto kShortestDuration = 50ms;
    constexpr auto kDefaultDuration = 100ms;
    // A delay of 5 gives 50 ms and stays. A delay of 4 gives 40 ms and the missing delay of -1
    // gives -10 ms; both become 100 ms.
    const auto duration = delay * kDelayUnit;
    return duration < kShortestDuration ? kDefaultDuration : duration;
}
