#include "lang/language.h"

#include "framework/core_text.h"
#include "framework/gdi.h"
#include "lang/language_file.h"
#include "lang/lookup.h"

#include <shlwapi.h>

#include <cwchar>
#include <optional>

namespace {

LangId g_currentId = LangIdDefault;
XmlTree g_document;
std::optional<LOGFONTW> g_preFont;

int CALLBACK TakeFirstTrueTypeFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM result)
{
    // Faces that begin with "@" are the rotated ones, for vertical writing.
    if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == L'@')
        return TRUE;
    *reinterpret_cast<std::optional<LOGFONTW>*>(result) = *font;
    return FALSE;
}

std::optional<LOGFONTW> LangLoadPreFont(const CXML_Node* root)
{
    const CXML_Node* preFont = LangFindChildByTag(LangFindChildByTag(root, "Font"), "PreFont");
    if (!preFont)
        return std::nullopt;
    const CString face = ToText(preFont->GetAttributeValue("FaceName"));
    const CString charset = ToText(preFont->GetAttributeValue("Charset"));
    if (face.GetLength() >= LF_FACESIZE)
        return std::nullopt;

    LOGFONTW wanted{.lfCharSet = static_cast<BYTE>(charset.IsEmpty() ? DEFAULT_CHARSET : _wtoi(charset))};
    face.View().copy(wanted.lfFaceName, LF_FACESIZE);

    std::optional<LOGFONTW> found;
    const CClientDC screen{nullptr};
    EnumFontFamiliesExW(screen, &wanted, TakeFirstTrueTypeFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

} // namespace

void LangInitialize(LangHostType host)
{
    g_currentId = LangQueryLanguageId(host);
    g_document.reset();

    if (const CString path = LangBuildFilePath(g_currentId); !path.IsEmpty()) {
        // A file that is there but unusable keeps its id, which still decides the font and the mirroring.
        if (PathFileExistsW(path))
            g_document = LangLoadDocument(path, host);
        else
            g_currentId = LangIdDefault;
    }
    g_preFont = LangLoadPreFont(g_document.get());
}

void LangReleaseDocument()
{
    g_document.reset();
}

LangId LangCurrentId()
{
    return g_currentId;
}

const CXML_Node* LangDocument()
{
    return g_document.get();
}

const LOGFONTW* LangPreFont()
{
    return g_preFont ? &*g_preFont : nullptr;
}

bool LangIsArabic()
{
    return g_currentId == LangIdArabic;
}
