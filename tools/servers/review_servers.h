#pragma once

#include "framework/text.h"

#include <map>
#include <string>
#include <string_view>

// The Windows side of tools/servers/servers: where its servers listen, and what they serve. Every
// failure throws std::runtime_error.
class ReviewServers
{
public:
    // Reads what the script wrote into the build folder. The running program must lie in a folder
    // directly below that one, as the tests and the tools do.
    ReviewServers();

    // Both origins serve the same folders over WebDAV. The certificate is one that nobody trusts, so
    // the first HTTPS request of a process to an origin raises the certificate question.
    CString HttpOrigin() const;
    CString HttpsOrigin() const;

    // Makes an empty folder, or empties it. Its URL is an origin, "/" and the name; names are
    // case-sensitive. The server refuses to write (403) below a folder whose name begins with
    // "readonly", and to answer at all (403) below one whose name begins with "forbidden".
    void MakeWebFolder(const CString& folder) const;
    void PutWebFile(const CString& folder, const CString& name, std::string_view bytes) const;
    // Where the folder lies on disk, ending in a backslash.
    CString WebFolderPath(const CString& folder) const;

    // The cloud stand-in has an HTTPS origin of its own. It gives this token to every guest, and
    // answers {"ret": "1"} when a list is asked for with another token or for an unknown review.
    CString CloudOrigin() const;
    CString CloudToken() const;
    // A DER file. A process that trusts this certificate is asked no question about that origin.
    CString CloudCertificatePath() const;
    // `reply` is the whole JSON answer. The id may hold letters, digits and "-_.{}".
    void PutCloudReviewList(const CString& reviewId, std::string_view reply) const;

    // Points the program at the stand-in, for both editions of the host, and takes that back.
    void WriteCloudSettings() const;
    static void RemoveCloudSettings();

private:
    const CString& Setting(const std::string& name) const;
    CString Authority(const std::string& portName) const;

    std::map<std::string, CString> m_settings;
};
