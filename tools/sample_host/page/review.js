// The detail page of a review. It asks Oakmere for the review's description when it loads, and
// Oakmere calls parseList and getHtmlView. ES3 only: the embedded browser may be an old one.
//
// Names and titles come from other people's files, so all text goes through escapeHtml.

var description = null;
// The latest reviewer list. Its counts and its error text are newer than the description's.
var list = {};

function loadReview() {
    description = parseJson(window.external.DispatchFun("ReviewOakmere", "GetContent", ""));
    show();
}

function parseList(json) {
    list = parseJson(json);
    show();
}

// The page for a PDF: no script and no buttons. It is saved in the temporary folder, below which
// Oakmere keeps a copy of the page's files.
function getHtmlView() {
    if (!description) {
        return "";
    }
    return "<!DOCTYPE html>\n<html>\n<head>\n"
        + '<meta http-equiv="Content-Type" content="text/html; charset=utf-8">\n'
        + textElement("title", "", description.Title)
        + '<link rel="stylesheet" type="text/css" href="QuenorOakmere/review.css">\n'
        + "</head>\n" + element("body", "", summaryHtml() + reviewersHtml()) + "</html>\n";
}

function runAction(index) {
    var action = description.Action[index];
    window.external.DispatchFun(action.Module, action.AcName, "");
}

function show() {
    if (description) {
        document.getElementById("review").innerHTML = summaryHtml() + actionsHtml() + reviewersHtml();
    }
}

function summaryHtml() {
    var error = "";
    var rows = joinEach(description.Content, function (row) {
        if (row.CTName !== "ErrorMsg") {
            return factHtml(row.CTTitle, row.CTValue);
        }
        error = newest(list.ErrorMsg, row.CTValue);
        return "";
    });
    return textElement("h1", "", description.Title) + element("table", "", rows)
        + (error ? textElement("p", "error", error) : "");
}

function actionsHtml() {
    return element("div", "", joinEach(description.Action, function (action, index) {
        return '<button type="button" onclick="runAction(' + index + ')">' + escapeHtml(action.AcTitle)
            + "</button>";
    }));
}

function reviewersHtml() {
    var section = description.UserContent;
    var counts = joinEach(section.ListStat, function (row) {
        return factHtml(row.CTTitle, newest((list.ListStat || {})[row.CTName], row.CTValue));
    });
    // Only shared reviews count comments.
    var keys = section.ListStat ? ["Email", "ReName", "ListTitle", "Comments", "Type"]
                                : ["Email", "ReName", "ListTitle", "Type"];
    var header = element("tr", "", joinEach(section.ListTitle, function (title) {
        return textElement("th", "column", title);
    }));
    var rows = joinEach(list.UserContent, function (reviewer) {
        return element("tr", "", joinEach(keys, function (key) {
            return textElement("td", "cell", reviewer[key]);
        }));
    });
    return textElement("h2", "", section.UCTitle) + (counts ? element("table", "", counts) : "")
        + element("table", "reviewers", element("thead", "", header) + element("tbody", "", rows));
}

function factHtml(label, value) {
    return element("tr", "", textElement("th", "label", label) + textElement("td", "value", value));
}

function textElement(tag, className, text) {
    return element(tag, className, escapeHtml(text));
}

function element(tag, className, html) {
    return "<" + tag + (className ? ' class="' + className + '"' : "") + ">" + html + "</" + tag + ">\n";
}

function escapeHtml(text) {
    return String(text || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;");
}

function newest(listed, described) {
    return listed === undefined ? described : listed;
}

// Oakmere sends null, or nothing, in place of an empty array.
function joinEach(items, toHtml) {
    var pieces = [];
    for (var index = 0; items && index < items.length; index++) {
        pieces.push(toHtml(items[index], index));
    }
    return pieces.join("");
}

// Old engines have no JSON object. The text comes from Oakmere's JSON writer, which quotes every value.
function parseJson(json) {
    return window.JSON ? JSON.parse(json) : eval("(" + json + ")");
}
