#pragma once

#include "sample_host/data/sample_profile.h"
#include "support/host_profile.h"
#include "support/printers.h"
#include "tracking/cloud_access.h"
#include "tracking/review_status.h"
#include "windows_stand_ins.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

constexpr wchar_t kUser[] = L"sales@example.org";
constexpr wchar_t kAnn[] = L"ann@example.org";
constexpr wchar_t kBob[] = L"bob@example.org";
constexpr wchar_t kCarl[] = L"carl@example.org";

// A review that Ann has sent to the user and to Bob.
SampleReview JoinedReview(const CString& id, const CString& type, const CString& source = {});

// A line for each reviewer: the address, followed by the number of comments when the reviewer is active.
std::vector<std::string> Roster(const ReviewStatusRecord& record);

// A user with an address and a computer that is online, whose host has no reviews yet.
class TrackingTest : public testing::Test
{
protected:
    TrackingTest();
    ~TrackingTest() override;

    // Writes the host's file and loads it.
    void Load(const std::vector<SampleReview>& reviews) const;

    // The kind that a check of the review stores.
    static ReviewErrorKind Check(const CString& id);
    static ReviewStatusRecord CheckAndRecount(const CString& id);

    HostProfile m_app;
    CloudAccess m_cloud;
    const SampleProfile m_host{/*editor=*/true};
};
