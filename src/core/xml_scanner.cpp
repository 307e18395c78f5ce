#include "core/xml_scanner.h"

#include "core/ascii.h"
#include "core/xml_entities.h"

#include <algorithm>
#include <array>

namespace {

// Bounds the recursion, whatever a server sends.
constexpr int kMaxDepth = 512;

// The classes of a byte. The last three hold the bytes that do not end a run of text of that kind.
constexpr std::uint8_t kSpace = 1 << 0;
constexpr std::uint8_t kNameStart = 1 << 1;
constexpr std::uint8_t kNameCharacter = 1 << 2;
constexpr std::uint8_t kContent = 1 << 3;
constexpr std::uint8_t kInDoubleQuotes = 1 << 4;
constexpr std::uint8_t kInApostrophes = 1 << 5;

constexpr auto kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int byte = 0; byte < std::ssize(classes); ++byte) {
        const int lower = QN_ToLowerAscii(byte);
        // The two bytes of a UTF-16 byte-order mark never occur in UTF-8.
        const bool space = byte <= ' ' || byte == 0xFE || byte == 0xFF;
        const bool letter = (lower >= 'a' && lower <= 'z') || byte == '_' || (byte >= 0x80 && !space);
        const auto set = [&](std::uint8_t byteClass, bool member) {
            classes[byte] |= member ? byteClass : 0;
        };
        set(kSpace, space);
        set(kNameStart, letter || byte == ':');
        set(kNameCharacter, letter || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.');
        set(kContent, byte != '&' && byte != '<');
        set(kInDoubleQuotes, byte != '&' && byte != '"');
        set(kInApostrophes, byte != '&' && byte != '\'');
    }
    return classes;
}();

bool IsOfClass(char byte, std::uint8_t byteClass)
{
    return (kByteClasses[static_cast<unsigned char>(byte)] & byteClass) != 0;
}

bool StartsLikeXml(CQN_NarrowView bytes)
{
    bytes.remove_prefix(std::min(bytes.find_first_not_of(" \t\n\v\f\r"), bytes.size()));
    constexpr CQN_NarrowView starts[] = {"<", "\xEF\xBB\xBF<", "\xFE\xFF<", "\xFF\xFE<"};
    return std::ranges::any_of(starts, [&](CQN_NarrowView start) { return bytes.starts_with(start); });
}

// Whatever is no digit is ignored.
char32_t ParseNumber(CQN_NarrowView text, std::size_t radix)
{
    const CQN_NarrowView digits = CQN_NarrowView("0123456789abcdef").substr(0, radix);
    char32_t number = 0;
    for (const char character : text) {
        if (const std::size_t digit = digits.find(QN_ToLowerAscii(character)); digit != CQN_NarrowView::npos)
            number = number * radix + digit;
    }
    return number;
}

// Zero for a name that is not known.
char32_t EntityValue(CQN_NarrowView reference)
{
    if (reference.starts_with("#x"))
        return ParseNumber(reference, 16);
    if (reference.starts_with('#'))
        return ParseNumber(reference, 10);
    const auto entity = std::ranges::find(kXmlEntities, reference, &CXML_Entity::name);
    return entity != std::end(kXmlEntities) ? entity->character : 0;
}

bool IsTrimmedFromText(wchar_t unit)
{
    return unit == L' ' || unit == L'\t' || unit == L'\r' || unit == L'\n' || unit == 0;
}

} // namespace

XmlTree CXML_Node::ParseBuffer(const void* bytes, std::size_t size)
{
    const CQN_NarrowView document(static_cast<const char*>(bytes), bytes ? size : 0);
    if (!StartsLikeXml(document))
        return nullptr;
    CXML_DataBufAcc input(document);
    return CXML_Scanner(input).ReadRoot();
}

CXML_Scanner::CXML_Scanner(CXML_DataBufAcc& input)
{
    if (input.NextBlock(true)) {
        m_next = input.BlockData();
        m_end = m_next + input.BlockLength();
    }
}

XmlTree CXML_Scanner::ReadRoot()
{
    if (!FindRootTag())
        return nullptr;
    const CXML_Name name = ReadName();
    XmlTree root(new CXML_Node(name.prefix, name.local));
    // The tag is also empty when there was no memory for it.
    if (!root || root->TagView().empty() || !ReadElement(*root))
        return nullptr;
    return root;
}

inline bool CXML_Scanner::Accept(char byte)
{
    if (AtEnd() || *m_next != byte)
        return false;
    ++m_next;
    return true;
}

inline CQN_NarrowView CXML_Scanner::TakeWhile(std::uint8_t byteClass)
{
    const char* const start = m_next;
    m_next = std::find_if_not(start, m_end, [=](char byte) { return IsOfClass(byte, byteClass); });
    return {start, m_next};
}

// Steps past the terminator and answers what lay before it. The end of the input serves for a missing one.
inline CQN_NarrowView CXML_Scanner::TakeThrough(CQN_NarrowView terminator)
{
    const char* const start = m_next;
    const char* const found = std::search(start, m_end, terminator.begin(), terminator.end());
    m_next = found == m_end ? m_end : found + terminator.size();
    return {start, found};
}

inline void CXML_Scanner::SkipSpace()
{
    TakeWhile(kSpace);
}

// Reads the rest of an end tag, or of an empty element's tag.
inline void CXML_Scanner::ReadEndOf(CXML_Node& element)
{
    element.m_closed = TakeThrough(">").end() != m_end;
}

bool CXML_Scanner::FindRootTag()
{
    for (;;) {
        TakeThrough("<");
        if (Accept('?'))
            TakeThrough("?>");
        else if (Accept('!')) // A document type is taken for a comment too.
            TakeThrough("-->");
        else
            return !AtEnd();
    }
}

CXML_Name CXML_Scanner::ReadName()
{
    CXML_Name name{.local = TakeWhile(kNameCharacter)};
    while (Accept(':'))
        name = {name.local, TakeWhile(kNameCharacter)};
    return name;
}

// When there is no child to be had, the parent goes on from wherever its reading stopped.
void CXML_Scanner::ReadChild(CXML_Node& parent)
{
    if (m_depth == kMaxDepth)
        return;
    const CXML_Name name = ReadName();
    CXML_Node* const child = name.local.empty() ? nullptr : parent.NewElement(name);
    if (!child)
        return;

    ++m_depth;
    if (ReadElement(*child)) {
        parent.m_children.Append(*parent.m_storage, {.element = child});
        SkipSpace();
    }
    --m_depth;
}

// Reads all that follows the element's name. False when the start tag is malformed.
bool CXML_Scanner::ReadElement(CXML_Node& element)
{
    ReadAttributes(element);
    if (AtEnd())
        return true;

    switch (*m_next++) {
    case '/':
        ReadEndOf(element);
        return true;
    case '>':
        ReadContent(element);
        return true;
    default:
        return false;
    }
}

void CXML_Scanner::ReadAttributes(CXML_Node& element)
{
    for (SkipSpace(); !AtEnd() && IsOfClass(*m_next, kNameStart); SkipSpace()) {
        const CXML_Name name = ReadName();
        SkipSpace();
        if (!Accept('='))
            return;
        SkipSpace();
        if (AtEnd())
            return;

        ReadAttributeValue();
        if (!m_text.HasFailed())
            element.StoreAttribute(name, m_text.Text());
        m_text.Reset();
    }
}

void CXML_Scanner::ReadAttributeValue()
{
    const char quote = *m_next;
    if (!Accept('"') && !Accept('\''))
        return;
    for (;;) {
        m_text.InputBytes(TakeWhile(quote == '"' ? kInDoubleQuotes : kInApostrophes));
        if (!Accept('&'))
            break;
        ReadEntity();
    }
    Accept(quote);
}

void CXML_Scanner::ReadContent(CXML_Node& element)
{
    SkipSpace();
    while (!AtEnd()) {
        if (Accept('&')) {
            m_text.DropUnfinishedSequence();
            ReadEntity();
        } else if (!Accept('<')) {
            m_text.InputBytes(TakeWhile(kContent));
        } else if (Accept('/')) {
            // An end tag closes this element, whichever it names.
            ReadEndOf(element);
            break;
        } else if (Accept('?')) {
            TakeThrough("?>");
            SkipSpace();
        } else {
            FlushText(element);
            if (Accept('!'))
                ReadDeclaration(element);
            else
                ReadChild(element);
        }
    }
    FlushText(element);
}

// Reads what follows "<!": a CDATA section, a comment, or something else that is skipped.
void CXML_Scanner::ReadDeclaration(CXML_Node& element)
{
    const auto skipByte = [this] { m_next += !AtEnd(); };
    if (Accept('[')) {
        constexpr CQN_NarrowView keyword = "CDATA[";
        if (const CQN_NarrowView section = TakeThrough("]]>"); section.size() > keyword.size()) {
            m_text.InputBytes(section.substr(keyword.size()));
            if (!m_text.HasFailed())
                element.AppendText(m_text.Text(), true);
            m_text.Reset();
        }
    } else {
        const bool isComment = Accept('-');
        skipByte();
        TakeThrough(isComment ? "-->" : ">");
    }
    SkipSpace();
}

void CXML_Scanner::ReadEntity()
{
    m_text.InputCodePoint(EntityValue(TakeThrough(";")));
}

void CXML_Scanner::FlushText(CXML_Node& element)
{
    CQN_WideView text = m_text.Text();
    while (!text.empty() && IsTrimmedFromText(text.back()))
        text.remove_suffix(1);
    if (!text.empty())
        element.AppendText(text);
    m_text.Reset();
}
