#pragma once

#include "framework/text.h"
#include "sample_host/data/sample_review.h"

#include <vector>

// The registry values and files that one edition of the host keeps for the current user. Every failure
// throws std::runtime_error.
class SampleProfile
{
public:
    // Refuses a profile whose sync-data file was written by anything else: that may be a real host's.
    explicit SampleProfile(bool editor);

    CString SyncDataPath() const;
    bool HasSyncData() const;
    std::vector<SampleReview> ReadReviews() const;
    void WriteReviews(const std::vector<SampleReview>& reviews) const;

    // The local copy, from which Oakmere reads the user's own comments.
    void WriteLocalFeed(const SampleReview& review, const SampleFeed& feed) const;

    CString UserEmail() const;
    void SetUserEmail(const CString& address) const;
    // A text value below the host's per-user root, in a key such as "Preferences\Languages".
    void SetValue(const CString& key, const CString& name, const CString& text) const;

private:
    CString m_registryRoot;
    CString m_dataFolder;
};

// Removes an edition's registry values and files, whoever wrote them. Only for a Wine prefix of our own.
void EraseHostProfile(bool editor);

// Puts a reviewer's feed into a folder, which is created if need be: the review's commentSource, or the
// folder behind a web server.
void WriteFeed(const CString& folder, const SampleReview& review, const SampleFeed& feed);
