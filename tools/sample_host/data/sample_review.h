#pragma once

#include "framework/text.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kWorkstateActive = 1;
inline constexpr int kWorkstateEnded = 2;

// One review of the sync-data file. The members are named after its elements.
struct SampleReview
{
    CString reviewID;
    // "NetworkFolder", "SharePoint", "QuenorCloud" or "EmailReview".
    CString type = L"EmailReview";
    CString pathName;
    CString commentServer;
    // The review folder, where the reviewers' feeds are.
    CString commentSource;
    CString sentDate;
    CString deadDate;
    CString from;
    // Addresses with ";" between them.
    CString to;
    CString cc;
    CString addedTo;
    CString addedCc;
    bool isInitiator = false;
    // The user's folder; empty for the top level.
    CString folder;
    CString destributionMethod;
    int numReviewers = 0;
    int workstate = kWorkstateActive;
    // Without one, the review is numbered after all the others.
    std::optional<int> index;

    bool operator==(const SampleReview&) const = default;
};

// What one reviewer has contributed to a review.
struct SampleFeed
{
    CString email;
    CString displayName;
    CString title;
    CString lastBuildDate;
    // How many comments it holds, each signed by this reviewer.
    int comments = 0;
};

// The local time so far from now, in the twelve digits of sentDate and deadDate.
CString SampleStamp(std::chrono::minutes fromNow = {});

std::string SyncDataXml(const std::vector<SampleReview>& reviews);
// Nothing unless the bytes came from SyncDataXml.
std::optional<std::vector<SampleReview>> ParseSyncDataXml(std::string_view bytes);

std::string FeedXml(const SampleReview& review, const SampleFeed& feed);
// Such as "ann.at.example.com.xml".
CString FeedFileName(const CString& email);
