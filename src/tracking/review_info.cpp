#include "tracking/review_info.h"

#include "env/paths.h"
#include "env/utf8.h"
#include "tracking/review_paths.h"
#include "tracking/review_status.h"
#include "tracking/xml_file.h"

namespace {

constexpr wchar_t kSyncDataFileName[] = L"CollabSyncData.xml";
constexpr wchar_t kLocalCopiesFolder[] = L"LocalSyncData\\";

// Addresses come from other people's mail, so one may try to name a file elsewhere.
CString FeedPathIn(const CString& folder, const CString& address)
{
    const CString name = ReviewerFileName(address);
    return !folder.IsEmpty() && IsPlainName(name) ? folder + name : CString();
}

} // namespace

void CReviewInfo::SetServerPath(const CString& path)
{
    serverPath = MacReviewToUnc(path);
}

bool CReviewInfo::ParseReviewInfo()
{
    const std::string bytes = ToUtf8(m_reviewInfoText);
    const XmlTree root = CXML_Node::ParseBuffer(bytes.data(), bytes.size());
    if (!root)
        return false;
    ReadReviewInfo(*root);
    return true;
}

bool CReviewInfo::ParseFeed(bool useLocalCopy)
{
    CString path = feedFilePath;
    if (path.IsEmpty())
        path = useLocalCopy ? LocalCopyPath() : ReviewerFileLocation();
    if (path.IsEmpty())
        return false;

    ClearItems();
    m_feedRoot = LoadXmlFile(path);
    return m_feedRoot && ReadFeed(*m_feedRoot);
}

XmlTree CReviewInfo::LoadSyncData() const
{
    const CString path = CollabSyncDataPath();
    return path.IsEmpty() ? nullptr : LoadXmlFile(path);
}

bool CReviewInfo::ReadCollabSyncData(StaleEntries stale)
{
    const XmlTree root = LoadSyncData();
    if (!root)
        return false;

    if (stale == StaleEntries::Drop)
        syncItems = {};
    syncItems.Merge(*root);
    return true;
}

CString CReviewInfo::ReviewerFileLocation() const
{
    CString folder = serverPath;
    if (destributionMethod == ServerType::kSharePoint)
        return FeedPathIn(folder.TrimRight(L'/') + L"/", m_userId);

    if (destributionMethod == ServerType::kNetworkFolder)
        CreateDirectoryLevels(folder + L"\\");
    else if (folder.Find(L"//") >= 0)
        return FeedPathIn(folder.TrimRight(L'/') + L"//", m_userId);
    return FeedPathIn(folder.TrimRight(L'\\') + L"\\", m_userId);
}

CString CReviewInfo::LocalCopyPath() const
{
    CString subFolder = kLocalCopiesFolder;
    if (const CString name = ServerFolderName(); !name.IsEmpty()) {
        if (!IsPlainName(name))
            return {};
        subFolder += name + L"\\";
    }
    return FeedPathIn(MakeDataFolder(subFolder), m_userId);
}

CString CReviewInfo::CollabSyncDataPath() const
{
    const CString folder = MakeDataFolder({});
    return folder.IsEmpty() ? folder : folder + kSyncDataFileName;
}

CString CReviewInfo::ServerFolderName() const
{
    const std::size_t separator = serverPath.View().find_last_of(L"\\/");
    return separator == std::wstring_view::npos ? CString() : serverPath.Mid(separator + 1);
}

CString CReviewInfo::MakeDataFolder(const CString& subFolder) const
{
    // Without a data folder the path would begin at the root of the current drive.
    if (m_dataFolder.IsEmpty())
        return {};
    const CString folder = CString(m_dataFolder).TrimRight(L'\\') + L"\\" + subFolder;
    return CreateDirectoryLevels(folder) ? folder : CString();
}
