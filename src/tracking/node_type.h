#pragma once

// What a node of the navigation tree stands for. The detail page's script is given these numbers.
enum TreeNodeType : int
{
    NodeFolder = 0,
    NodeRoot = 10,
    NodeSentGroup = 11,
    NodeJoinedGroup = 12,
    NodeSentEmail = 20,
    NodeSentNetworkFolder = 21,
    NodeSentSharePoint = 22,
    NodeSentQuenorCloud = 23,
    NodeJoinedEmail = 30,
    NodeJoinedShared = 31,
};

constexpr bool IsSentReview(TreeNodeType type)
{
    return type >= NodeSentEmail && type <= NodeSentQuenorCloud;
}

constexpr bool IsJoinedReview(TreeNodeType type)
{
    return type == NodeJoinedEmail || type == NodeJoinedShared;
}

constexpr bool IsReview(TreeNodeType type)
{
    return IsSentReview(type) || IsJoinedReview(type);
}

// A review that lives on a server, as opposed to one that travels by e-mail.
constexpr bool IsSharedReview(TreeNodeType type)
{
    return IsReview(type) && type != NodeSentEmail && type != NodeJoinedEmail;
}
