/*
 * Adds a certificate to the current user's root store and keeps its context, through which the
 * destructor takes it out again before the store is closed.
 */
#include "demo/trusted_root.h"

#include "env/utf8.h"
#include "framework/file.h"

#include <stdexcept>

TrustedRoot::TrustedRoot(const CString& path)
    : m_store(CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root"))
{
    CFile file;
    // A file that cannot be opened leaves this empty, which is no valid certificate, so the add
    // fails and throws.
    const std::string bytes =
        file.Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING) ? file.ReadAll() : "";
    // Without the commit, other processes would see the certificate only once the store is closed.
    if (!m_store
        || !CertAddEncodedCertificateToStore(m_store.get(), X509_ASN_ENCODING,
                                             reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(),
                                             CERT_STORE_ADD_REPLACE_EXISTING, m_certificate.put())
        || !CertControlStore(m_store.get(), 0, CERT_STORE_CTRL_COMMIT, nullptr))
        throw std::runtime_error("Cannot trust the certificate " + ToUtf8(path));
}
