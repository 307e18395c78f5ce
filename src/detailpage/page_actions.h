#pragma once

// The words of the page's calls. Its description gives it those of the buttons.

inline constexpr wchar_t kPageModule[] = L"ReviewOakmere";

inline constexpr wchar_t kActionGetContent[] = L"GetContent";
inline constexpr wchar_t kActionViewComments[] = L"ViewComments";
inline constexpr wchar_t kActionEmailAllReviewers[] = L"EmailAllReviewers";
inline constexpr wchar_t kActionEmailInitiator[] = L"EmailInitiator";
inline constexpr wchar_t kActionChangeDeadline[] = L"ChangeDeadline";
inline constexpr wchar_t kActionEndReview[] = L"EndReview";
inline constexpr wchar_t kActionAddReviewers[] = L"AddReviewers";
inline constexpr wchar_t kActionStartNewReview[] = L"StartNewReviewWithSameReviewers";
