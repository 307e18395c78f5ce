#pragma once

#include "tracking/review_data.h"
#include "tracking/sync_data.h"

// What a read of the sync-data file does with the entries that the file no longer holds.
enum class StaleEntries
{
    Keep,
    Drop,
};

// Finds and reads the host's files: a reviewer's feed or, in g_reviewInfo, the sync-data file.
class CReviewInfo : public CReviewData
{
public:
    void SetServerPath(const CString& path);
    void SetUserId(const CString& address) { m_userId = address; }
    void SetDataFolder(const CString& folder) { m_dataFolder = folder; }
    void SetReviewInfoText(const CString& text) { m_reviewInfoText = text; }

    // False when the text is empty or no XML.
    bool ParseReviewInfo();
    // True when the feed was read and has a review block or a comment.
    bool ParseFeed(bool useLocalCopy);
    // Null when the file cannot be read whole.
    XmlTree LoadSyncData() const;
    // False, with the entries as they were, when the file cannot be read whole.
    bool ReadCollabSyncData(StaleEntries stale = StaleEntries::Keep);

    // These paths are empty when a folder cannot be made, or a name would lead out of its folder.
    CString ReviewerFileLocation() const;
    CString LocalCopyPath() const;
    CString CollabSyncDataPath() const;

    // What follows the last separator of the server path.
    CString ServerFolderName() const;

    // When set, the feed is read from here and from nowhere else.
    CString feedFilePath;
    SyncItemList syncItems;

private:
    // A folder at or below the data folder, made when missing. It ends in a backslash.
    CString MakeDataFolder(const CString& subFolder) const;

    CString m_reviewInfoText;
    CString m_userId;
    CString m_dataFolder;
    XmlTree m_feedRoot;
};
