/*
 * Tests WebDAV review folders and collects the reviewers' feeds from them. The probe writes a
 * small file and reports whether that worked. A scan lists the folder, downloads each feed that is
 * not the user's own, and makes entries of those it can read. It expects the user's entry, if
 * there is one, at the front of the list already, and it adds participants without a feed at the
 * end.
 */
#include "tracking/web_folder.h"

#include "env/paths.h"
#include "net/download_command.h"
#include "net/file_commands.h"
#include "net/propfind_command.h"
#include "tracking/href.h"
#include "tracking/quiet_command.h"
#include "tracking/review_paths.h"
#include "tracking/reviewer_entries.h"

namespace {

constexpr wchar_t kProbeFileName[] = L"com.quenor.atelier.sharepoint.writeability";
constexpr wchar_t kProbeText[] = L"TestingWriteablility";

constexpr wchar_t kListingHeaders[] = L"Accept: */*\nContent-Type: text/xml";
constexpr wchar_t kListingBody[] = LR"(<?xml version="1.0" encoding="utf-8" ?>)"
                                   LR"(<D:propfind xmlns:D="DAV:"><D:prop>)"
                                   L"<D:displayname/><D:getlastmodified/><D:getetag/><D:getcontenttype/>"
                                   L"<D:getcontentlength/><D:resourcetype/></D:prop></D:propfind>";

ReviewErrorKind KindOfFailure(const CHttpCommand& command)
{
    return command.SignInFailed() ? ErrorSignIn : ErrorNoResponse;
}

ReviewErrorKind ListFeeds(const CString& folderUrl, CStringArray& hrefs)
{
    const CHttpURL url(folderUrl);
    CPropfindFileCommand listing(url);
    // Depth 1 asks for the folder and what lies directly in it, but not for the contents of its
    // subfolders.
    listing.m_depth = 1;
    listing.m_extraHeaders = kListingHeaders;
    listing.m_body = kListingBody;
    // A request may succeed and still bring no listing, for instance from a server that answers
    // with an ordinary page. That counts as no response unless the sign-in failed.
    if (!ExecuteQuietly(listing) || !listing.HasListing())
        return KindOfFailure(listing);

    listing.FilterUserXmlFiles(hrefs);
    return ErrorNone;
}

// Null when the feed cannot be fetched or read.
std::shared_ptr<CReviewInfo> DownloadFeed(const CString& address)
{
    const CHttpURL url(address);
    CDownloadFileCmd download(url);
    if (!ExecuteQuietly(download))
        return nullptr;

    const auto feed = std::make_shared<CReviewInfo>();
    // The feed is parsed from the downloaded file, so the file can be deleted only afterwards. It
    // goes whether or not the parsing succeeded.
    feed->feedFilePath = download.LocalPath();
    const bool read = feed->ParseFeed(/*useLocalCopy=*/false);
    DeleteFileW(ToLongPath(download.LocalPath()));
    return read ? feed : nullptr;
}

bool IsFeedOf(const CString& fileName, const CString& address)
{
    // Without the check for an empty address, an unknown user or sender could be matched with a
    // file name made from nothing.
    return !address.IsEmpty() && fileName.EqualsNoCase(ReviewerFileName(address));
}

ReviewErrorKind ReadFeeds(const SyncDataItem& item, const CString& userEmail, bool userFound,
                          ReviewerList& reviewers)
{
    // The closing slash matters when a relative address is resolved: "feed.xml" against
    // "/team/review" would give "/team/feed.xml", against "/team/review/" it gives
    // "/team/review/feed.xml".
    const CString folderUrl = item.commentSource + (item.commentSource.View().ends_with(L'/') ? L"" : L"/");
    CStringArray hrefs;
    if (const ReviewErrorKind kind = ListFeeds(folderUrl, hrefs); kind != ErrorNone)
        return kind;

    // A user who started the review needs no feed in the folder to count as the initiator found.
    bool initiatorFound = item.from.EqualsNoCase(userEmail);
    for (const CString& href : hrefs) {
        const CString fileName = HrefFileName(href);
        // The user's own feed is not downloaded, because its entry comes from the local copy. Its
        // presence is proof enough that the user takes part.
        if (IsFeedOf(fileName, userEmail)) {
            userFound = true;
        } else if (const auto feed = DownloadFeed(ResolveHref(folderUrl, href))) {
            // Reached only for a feed that could be read, so a damaged feed of the initiator
            // counts as missing.
            initiatorFound |= IsFeedOf(fileName, item.from);
            // Looks inside the feed as well, in case the user's feed lies under a different file
            // name.
            userFound |= !userEmail.IsEmpty() && feed->email.EqualsNoCase(userEmail);
            reviewers.push_back(EntryFromFeed(feed));
        }
    }

    // Only after a successful listing is it known that the user has no feed here. An earlier
    // return leaves the own entry alone.
    if (!userFound)
        DropIdleOwnEntry(reviewers);
    return initiatorFound ? ErrorNone : ErrorFilesMissing;
}

} // namespace

ReviewErrorKind ProbeSharePointFolder(const CString& folderUrl)
{
    // All closing slashes are trimmed before one is added, so "/team" and "/team//" both lead to
    // the same probe file.
    const CHttpURL url(CString(folderUrl).TrimRight(L'/') + L"/" + kProbeFileName);
    // The folder's address comes from somebody else's invitation. A "?", "#" or zero in it ends the path
    // early, and the probe would then overwrite and delete whatever file that shorter path names.
    if (!url.GetPath().View().ends_with(kProbeFileName))
        return ErrorNoResponse;

    CPutStringCommand upload(url);
    upload.m_text = kProbeText;
    if (!ExecuteQuietly(upload))
        return KindOfFailure(upload);

    // The folder can be written, even if the file has to stay.
    CDeleteFileCommand removal(url);
    ExecuteQuietly(removal);
    return ErrorNone;
}

ReviewErrorKind ScanSharePointFolder(const SyncDataItem& item, const CString& userEmail, ReviewErrorKind kind,
                                     ReviewerList& reviewers)
{
    const Participants participants = CollectParticipants(item, userEmail);
    if (kind == ErrorNone)
        kind = ReadFeeds(item, userEmail, participants.UserFound(), reviewers);
    // Runs even when the server could not be asked, so the participants are still shown. It has to
    // follow ReadFeeds: otherwise those with a feed would be listed twice, and DropIdleOwnEntry
    // might remove a participant from the front.
    AddMissingParticipants(participants, reviewers);
    return kind;
}
