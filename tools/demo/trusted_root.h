#pragma once

#include "framework/handles.h"
#include "framework/text.h"

#include <wincrypt.h>

// While this lives, the user's programs trust the certificate in a DER file.
class TrustedRoot
{
public:
    explicit TrustedRoot(const CString& path);

private:
    struct Close
    {
        void operator()(HCERTSTORE store) const { CertCloseStore(store, 0); }
    };

    struct Withdraw
    {
        void operator()(PCCERT_CONTEXT certificate) const { CertDeleteCertificateFromStore(certificate); }
    };

    UniqueResource<HCERTSTORE, Close> m_store;
    UniqueResource<PCCERT_CONTEXT, Withdraw> m_certificate;
};
