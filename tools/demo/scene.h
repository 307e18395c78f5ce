#pragma once

#include "demo/stories.h"
#include "demo/trusted_root.h"
#include "sample_host/data/sample_profile.h"
#include "servers/review_servers.h"
#include "share_provider/network_share.h"

// Puts the stories into the host's profile and onto the running servers. The tests use the same Wine
// prefix, so all that went into it is taken out again at the end of the scope.
class Scene
{
public:
    Scene();

private:
    // Erases the editing edition's data at both ends of its life, since a run may have been killed.
    struct BlankProfile
    {
        BlankProfile();
        ~BlankProfile();
    };

    // Gives the review its server, and that server the reviewers' comments.
    void Publish(const Story& story, SampleReview& review) const;

    // First, because it refuses to work outside Wine, where the profile could be a real host's.
    NetworkShare m_share{L"files", L"reviews"};
    BlankProfile m_blank;
    SampleProfile m_profile{/*editor=*/true};
    ReviewServers m_servers;
    // Spares the user the certificate question. Its key is thrown away when the servers stop.
    TrustedRoot m_trust{m_servers.CloudCertificatePath()};
};
