// The ids of the program's resources. Language files refer to strings, dialogs, controls and menu
// items by these numbers, so none of them may change. The resource compiler reads this file too,
// which is why the names are macros.
#pragma once

// clang-format off

// Dialogs
#define IDD_MAIN                        101
#define IDD_LEFT_PANE                   102
#define IDD_PAGE_VIEW                   103
#define IDD_START_PAGE                  104
#define IDD_SENT                        105
#define IDD_JOINED                      106
#define IDD_REVIEW_CONTENT              107
#define IDD_TREE_STRIP                  108
#define IDD_NEW_FOLDER                  109
#define IDD_REMOVE_FOLDER               110
#define IDD_REMOVE_FILE                 111
#define IDD_TIP_BOX                     225

// Controls that code creates
#define IDC_TREE                        36
#define IDC_LOADING_PICTURE             100
#define IDC_HTML_VIEW                   292930

// Controls of IDD_START_PAGE
#define IDC_START_PICTURE               1005
#define IDC_START_SENT_LINK             1012
#define IDC_START_JOINED_LINK           1013
#define IDC_START_CAPTION               1023
#define IDC_START_TITLE                 1024
#define IDC_START_UPPER_BULLET          1025
#define IDC_START_LOWER_BULLET          1066

// Controls of IDD_SENT
#define IDC_SENT_LIST                   1003
#define IDC_SENT_CAPTION                1004
#define IDC_SENT_PICTURE                1009
#define IDC_SENT_TITLE                  1026
#define IDC_SENT_EMPTY_TEXT             1069
#define IDC_SENT_BULLET                 1071

// Controls of IDD_JOINED
#define IDC_JOINED_LIST                 1011
#define IDC_JOINED_PICTURE              1014
#define IDC_JOINED_CAPTION              1027
#define IDC_JOINED_TITLE                1028
#define IDC_JOINED_EMPTY_TEXT           1068
#define IDC_JOINED_BULLET               1070

// Controls of IDD_TREE_STRIP
#define IDC_EXPAND_ALL                  1049
#define IDC_COLLAPSE_ALL                1050

// Controls of IDD_NEW_FOLDER
#define IDC_FOLDER_PROMPT               1018
#define IDC_FOLDER_NAME                 1052

// Controls of IDD_REMOVE_FOLDER and IDD_REMOVE_FILE
#define IDC_REMOVE_QUESTION             1053
#define IDC_REMOVE_WARNING              1054
#define IDC_REMOVE_PICTURE              1055

// Controls of IDD_TIP_BOX
#define IDC_TIP_TEXT                    1008

// Icons. A _HIDPI picture is for screens of 144 DPI and more.
#define IDI_APP                         200
#define IDI_APP_HIDPI                   214
#define IDI_CONFIRM                     223

// Icons of the tree, in the order of its image list. No node shows the update or the server.
#define IDI_TREE_UPDATE                 215
#define IDI_TREE_UPDATE_HIDPI           228
#define IDI_TREE_ROOT                   219
#define IDI_TREE_ROOT_HIDPI             229
#define IDI_TREE_REVIEW                 216
#define IDI_TREE_REVIEW_HIDPI           230
#define IDI_TREE_SENT                   221
#define IDI_TREE_SENT_HIDPI             231
#define IDI_TREE_JOINED                 222
#define IDI_TREE_JOINED_HIDPI           232
#define IDI_TREE_SERVER                 218
#define IDI_TREE_SERVER_HIDPI           233
#define IDI_TREE_REVIEW_ENDED           220
#define IDI_TREE_REVIEW_ENDED_HIDPI     234
#define IDI_TREE_PPDF                   226
#define IDI_TREE_PPDF_HIDPI             235
#define IDI_TREE_PPDF_ENDED             227
#define IDI_TREE_PPDF_ENDED_HIDPI       236

// Pictures of the resource type "PNG"
#define IDB_START_PAGE                  201
#define IDB_START_PAGE_HIDPI            213
#define IDB_SENT                        202
#define IDB_SENT_HIDPI                  212
#define IDB_JOINED                      203
#define IDB_JOINED_HIDPI                211

// The animation, of the resource type "GIF"
#define IDR_LOADING_GIF                 237

// The tree's context menus
#define IDR_MENU_ROOT                   204
#define IDR_MENU_GROUP                  205
#define IDR_MENU_SENT_SHARED            206
#define IDR_MENU_SENT_EMAIL             207
#define IDR_MENU_JOINED                 208
#define IDR_MENU_FOLDER                 209

// Commands of IDR_MENU_ROOT, IDR_MENU_GROUP and IDR_MENU_FOLDER
#define ID_COLLAPSE                     32771
#define ID_EXPAND                       32802
#define ID_GROUP_NEW_FOLDER             32773
#define ID_REMOVE_FOLDER                32804

// Commands of IDR_MENU_SENT_SHARED
#define ID_SHARED_OPEN                  32774
#define ID_SHARED_CHANGE_DEADLINE       32775
#define ID_SHARED_END_REVIEW            32776
#define ID_SHARED_REMOVE                32777
#define ID_SHARED_EMAIL_ALL             32778
#define ID_SHARED_ADD_REVIEWERS         32779
#define ID_SHARED_START_NEW_REVIEW      32780
#define ID_SHARED_CREATE_PDF            3287 // Out of line, but it is what language files know.
#define ID_SHARED_NEW_FOLDER            32781

// Commands of IDR_MENU_SENT_EMAIL
#define ID_EMAIL_OPEN                   32783
#define ID_EMAIL_REMOVE                 32784
#define ID_EMAIL_EMAIL_ALL              32785
#define ID_EMAIL_ADD_REVIEWERS          32786
#define ID_EMAIL_CREATE_PDF             32805
#define ID_EMAIL_NEW_FOLDER             32787

// Commands of IDR_MENU_JOINED
#define ID_JOINED_OPEN                  32794
#define ID_JOINED_REMOVE                32791
#define ID_JOINED_EMAIL_INITIATOR       32795
#define ID_JOINED_EMAIL_ALL             32796
#define ID_JOINED_CREATE_PDF            32806
#define ID_JOINED_NEW_FOLDER            32797

// The first item of "Send to Folder". Every id above it is kept for the user's folders.
#define ID_SEND_TO_TOP_LEVEL            32808

// Strings: start-up
#define IDS_APP_TITLE                   2001
#define IDS_USAGE                       2045
#define IDS_OK                          2069

// Strings: the tree
#define IDS_ROOT_LABEL                  2002
#define IDS_ROOT_KEY                    2013
#define IDS_SENT_GROUP                  2014
#define IDS_JOINED_GROUP                2015
#define IDS_SERVER_STATUS_KEY           2030
#define IDS_TOOLTIP_CLOUD_REVIEW        2029
#define IDS_TOOLTIP_SHARED_REVIEW       2060
#define IDS_TOOLTIP_EMAIL_REVIEW        2061

// Strings: questions and tips
#define IDS_ASK_END_REVIEW              2000
#define IDS_ASK_REMOVE_FILE             2031
#define IDS_ASK_REMOVE_FOLDER           2085
#define IDS_REVIEWERS_ADDED             2065
#define IDS_DEADLINE_CHANGED            2066
#define IDS_FOLDER_EXISTS               2083
#define IDS_FOLDER_NAME_LENGTH          2084

// Strings: the Sent and Joined lists
#define IDS_COLUMN_FILE_NAME            2003
#define IDS_COLUMN_COMMENTS             2004
#define IDS_COLUMN_REVIEWERS            2005
#define IDS_COLUMN_DEADLINE             2006
#define IDS_SENT_CAPTION                2048
#define IDS_SENT_FOLDER_CAPTION         2089
#define IDS_SENT_EMPTY                  2087
#define IDS_JOINED_CAPTION              2044
#define IDS_JOINED_FOLDER_CAPTION       2046
#define IDS_JOINED_EMPTY                2088
#define IDS_FOLDER_EMPTY                2086
#define IDS_NO_DEADLINE                 2051

// Strings: the detail page
#define IDS_LOADING                     2082
#define IDS_SENT_REVIEW_TITLE           2053
#define IDS_JOINED_REVIEW_TITLE         2057
#define IDS_LABEL_FILE_LOCATION         2071
#define IDS_LABEL_SENT                  2058
#define IDS_LABEL_RECEIVED              2081
#define IDS_LABEL_DEADLINE              2076
#define IDS_LABEL_STATUS                2075
#define IDS_LABEL_COMMENTS              2079
#define IDS_LABEL_REVIEWERS             2080
#define IDS_STATUS_ACTIVE               2016
#define IDS_STATUS_CORRUPTED            2017
#define IDS_STATUS_ENDED                2018
#define IDS_COMMENT_COUNTS              2023
#define IDS_REVIEWER_COUNTS             2024

// Strings: the detail page's actions
#define IDS_VIEW_COMMENTS               2070
#define IDS_EMAIL_ALL_REVIEWERS         2073
#define IDS_EMAIL_INITIATOR             2077
#define IDS_CHANGE_DEADLINE             2063
#define IDS_END_REVIEW                  2072
#define IDS_ADD_REVIEWERS               2064
#define IDS_START_NEW_REVIEW            2074

// Strings: the detail page's table of reviewers
#define IDS_REVIEWERS_TITLE             2078
#define IDS_COLUMN_EMAIL                2009
#define IDS_COLUMN_REVIEWER_NAME        2010
#define IDS_COLUMN_TITLE                2011
#define IDS_COLUMN_TYPE                 2012
#define IDS_ROLE_INITIATOR              2019
#define IDS_ROLE_REQUIRED               2020
#define IDS_ROLE_OPTIONAL               2021
#define IDS_ROLE_ADDED                  2022

// Strings: why a review's server could not be checked
#define IDS_ERROR_NO_RESPONSE           2068
#define IDS_ERROR_SIGN_IN               2047
#define IDS_ERROR_FILES_MISSING         2049
#define IDS_ERROR_OFFLINE               2062

// Strings: HTTP requests
#define IDS_CONNECT_FAILED              2038
#define IDS_CONNECTING_TO               2054
#define IDS_DOWNLOAD_NETWORK_ERROR      2055
#define IDS_DOWNLOAD_SERVER_ERROR       2056
#define IDS_ASK_TRUST_CERTIFICATE       2200 // Well clear of the ids that language files already use.
