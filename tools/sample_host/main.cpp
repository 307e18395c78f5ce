// Takes the place of the PDF application that starts Oakmere. docs/host.md tells how to use it.

#include "env/utf8.h"
#include "framework/application.h"
#include "sample_host/console.h"
#include "sample_host/examples.h"
#include "sample_host/host.h"

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr wchar_t kExampleUser[] = L"pat@example.com";

void Prepare(const SampleProfile& profile, const HostOptions& options)
{
    CString user = options.userEmail;
    if (!profile.HasSyncData()) {
        // A real host whose user has had no review yet has no file by which to know it.
        if (!profile.UserEmail().IsEmpty())
            throw std::runtime_error("Another host has set a user's address; this profile is left alone.");
        if (user.IsEmpty())
            user = kExampleUser;
        WriteExamples(profile, user, options.share);
    }
    if (!user.IsEmpty())
        profile.SetUserEmail(user);
}

} // namespace

int main()
{
    try {
        const HostOptions options = ParseOptions(AppArguments());
        if (options.help) {
            PrintLine({Utf8ToWide(kUsage)});
            return EXIT_SUCCESS;
        }
        const SampleProfile profile(!options.viewer);
        Prepare(profile, options);
        Host(options, profile).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        PrintLine({L"error", Utf8ToWide(error.what())});
        return EXIT_FAILURE;
    }
}
