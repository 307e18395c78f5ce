#pragma once

#include "framework/text.h"

// The cloud service's endpoints, named after the keys of its settings reply. Whoever uses one fills in
// its "${reviewId}" and "${access_token}" first.
struct CloudApiUrls
{
    CString guest_login;
    CString get_review_id;
    CString add_review_info;
    CString update_review_info;
    CString get_review_list;
    CString add_annot;
    CString update_annot;
    CString delete_annot;
    CString delete_review_info;
    CString upload_doc;
    CString delete_upload_doc;
    CString create_doc_sharelink;
    CString delete_doc_sharelink;
};
