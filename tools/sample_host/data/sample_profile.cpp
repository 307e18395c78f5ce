/*
 * Maps one edition's profile to a data folder and a registry root. The constructor works out both
 * and then reads the reviews once, so an object exists only if the sync-data file is absent or
 * could be parsed. Reviews are read and written as a whole list, with no copy kept between calls.
 * Both the list and the feeds reach the disk through PublishFile, and errors leave through Fail.
 */
#include "sample_host/data/sample_profile.h"

#include "env/host_environment.h"
#include "env/paths.h"
#include "env/utf8.h"
#include "framework/file.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr wchar_t kIdentityKey[] = L"Preferences\\Identity";

// With the pause below, 250 attempts give a reader about 5 seconds to close the file.
constexpr int kReplaceAttempts = 250;
constexpr DWORD kReplacePauseMs = 20;

[[noreturn]] void Fail(const CString& reason)
{
    throw std::runtime_error(ToUtf8(reason));
}

// Oakmere may read at any moment, so a file appears whole or not at all.
void PublishFile(const CString& path, std::string_view bytes)
{
    // The draft lies in the target's own folder, so the move is a rename within one volume and not
    // a copy.
    const CString draft = path + L".new";
    CFile file;
    // The folder part keeps its last backslash: "C:\a\b.xml" gives "C:\a\". CREATE_ALWAYS
    // overwrites a draft left by an earlier run.
    if (!CreateDirectoryLevels(path.Left(path.ReverseFind(L'\\') + 1))
        || !file.Open(draft, GENERIC_WRITE, 0, CREATE_ALWAYS) || !file.Write(bytes))
        Fail(L"Cannot write " + draft);
    // The draft was opened without sharing, so it could not be moved while this handle is open.
    file.Close();

    // A file cannot be replaced while it is being read.
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
        if (MoveFileExW(draft, path, MOVEFILE_REPLACE_EXISTING))
            return;
        Sleep(kReplacePauseMs);
    }
    DeleteFileW(draft);
    Fail(L"Cannot replace " + path);
}

} // namespace

// The data folder has to be set before the reviews are read, since SyncDataPath builds on it.
SampleProfile::SampleProfile(bool editor) : m_registryRoot(HostRegistryRoot(editor))
{
    const CString productFolder = AppDataProductFolder(editor);
    if (productFolder.IsEmpty())
        Fail(L"The user has no application-data folder.");
    m_dataFolder = productFolder + L"ShareReview\\Collab\\";

    // Throws when the file is somebody else's.
    ReadReviews();
}

CString SampleProfile::SyncDataPath() const
{
    return m_dataFolder + L"CollabSyncData.xml";
}

bool SampleProfile::HasSyncData() const
{
    return GetFileAttributesW(SyncDataPath()) != INVALID_FILE_ATTRIBUTES;
}

// A missing file counts as an empty list, which is what a fresh profile has.
std::vector<SampleReview> SampleProfile::ReadReviews() const
{
    if (!HasSyncData())
        return {};

    CFile file;
    if (!file.Open(SyncDataPath(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
        Fail(L"Cannot read " + SyncDataPath());
    std::optional<std::vector<SampleReview>> reviews = ParseSyncDataXml(file.ReadAll());
    // Throwing here, and so in the constructor, keeps WriteReviews from replacing a file with
    // another root element.
    if (!reviews)
        Fail(L"The sample host did not write " + SyncDataPath() + L" and leaves this profile alone.");
    return std::move(*reviews);
}

void SampleProfile::WriteReviews(const std::vector<SampleReview>& reviews) const
{
    PublishFile(SyncDataPath(), SyncDataXml(reviews));
}

void SampleProfile::WriteLocalFeed(const SampleReview& review, const SampleFeed& feed) const
{
    // The copy's folder is named after what follows the last separator of the review's folder.
    const CString& source = review.commentSource;
    // Either separator may come last, as in a network path or a web address:
    // "\\server\share\Budget" gives "Budget".
    const int separator = std::max(source.ReverseFind(L'\\'), source.ReverseFind(L'/'));
    const CString name = separator < 0 ? CString() : source.Mid(separator + 1);
    WriteFeed(m_dataFolder + L"LocalSyncData\\" + name, review, feed);
}

CString SampleProfile::UserEmail() const
{
    return ReadUserRegistryString(m_registryRoot + kIdentityKey, kIdentityEmailAddress);
}

void SampleProfile::SetUserEmail(const CString& address) const
{
    SetValue(kIdentityKey, kIdentityEmailAddress, address);
}

void SampleProfile::SetValue(const CString& key, const CString& name, const CString& text) const
{
    // The registry wants the size in bytes with the closing zero: "abc" takes (3 + 1) * 2 = 8.
    const DWORD size = (text.GetLength() + 1) * sizeof(wchar_t);
    if (RegSetKeyValueW(HKEY_CURRENT_USER, m_registryRoot + key, name, REG_SZ, text.GetString(), size)
        != ERROR_SUCCESS)
        Fail(L"Cannot set " + name + L" in " + m_registryRoot + key);
}

// Takes the whole product folder, not just the part below ShareReview that SampleProfile writes.
// Errors are ignored, so a profile that does not exist is no failure.
void EraseHostProfile(bool editor)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, HostRegistryRoot(editor));
    std::error_code ignored;
    std::filesystem::remove_all(AppDataProductFolder(editor).View(), ignored);
}

void WriteFeed(const CString& folder, const SampleReview& review, const SampleFeed& feed)
{
    // Trimming first lets the folder come with or without a closing backslash. The name depends on
    // the address alone, so a reviewer's new feed replaces the old one in that folder.
    PublishFile(CString(folder).TrimRight(L'\\') + L"\\" + FeedFileName(feed.email), FeedXml(review, feed));
}
