#pragma once

#include "bench/bench_profile.h"
#include "bench/program.h"

// Some reviews on a share, in a web folder and by e-mail, and a walk over them that shows every kind of
// page. Each step waits until its page shows what the review's check has brought.
class Tour
{
public:
    Tour();

    // Ten selections and a reload. It begins and ends on the start page, with no check under way.
    void PlayRound(const Program& program);

private:
    // Answers the label of a review that gets a new one every time.
    CString WriteReviews();

    BenchProfile m_profile;
    SampleReview m_filed, m_sent, m_web, m_joined, m_mail;
    int m_writes = 0;
};
