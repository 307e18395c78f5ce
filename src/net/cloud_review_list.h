#pragma once

#include "net/http_command.h"

#include <vector>

// What the cloud service knows about one person in a review.
struct CloudReviewRecord
{
    CString reviewId;
    CString initiator;
    CString addedTo;
    CString addedCc;
    CString deadline;
    CString displayName;
    CString userTitle;
    CString email;
    int isAdmin = 0;
    CString versionInfo;
    CString updateTime;
    // The comments that are not deleted.
    CStringArray notations;
};

enum class CloudListResult
{
    // The service gave its list, which may be empty.
    Listed,
    // It answered with a "ret" other than "0".
    Refused,
    // Its reply could not be read or parsed.
    Unreadable,
    // The request failed.
    Failed,
};

class CCloudGetReviewListCmd : public CHttpRPCCommand
{
public:
    using CHttpRPCCommand::CHttpRPCCommand;

    void Execute() override;

    void ParseReply(const CString& reply);

    CloudListResult Result() const { return Failed() ? CloudListResult::Failed : m_result; }
    const std::vector<CloudReviewRecord>& Records() const { return m_records; }

private:
    std::vector<CloudReviewRecord> m_records;
    CloudListResult m_result = CloudListResult::Unreadable;
};

// Appends a review's participants to `records`. `listUrl` has its placeholders filled in.
CloudListResult CloudGetReviewList(const CString& listUrl, std::vector<CloudReviewRecord>& records);
