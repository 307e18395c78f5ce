#pragma once

#include "core/utf8_decoder.h"
#include "core/xml_data_buf_acc.h"
#include "core/xml_node.h"

#include <cstdint>

// Reads one document, in one pass. Names are taken straight from the input, and text in whole runs.
class CXML_Scanner
{
public:
    explicit CXML_Scanner(CXML_DataBufAcc& input);

    // Null when the input has no element that can be read.
    XmlTree ReadRoot();

private:
    bool AtEnd() const { return m_next == m_end; }
    bool Accept(char byte);
    CQN_NarrowView TakeWhile(std::uint8_t byteClass);
    CQN_NarrowView TakeThrough(CQN_NarrowView terminator);
    void SkipSpace();
    void ReadEndOf(CXML_Node& element);

    bool FindRootTag();
    CXML_Name ReadName();
    void ReadChild(CXML_Node& parent);
    bool ReadElement(CXML_Node& element);
    void ReadAttributes(CXML_Node& element);
    void ReadAttributeValue();
    void ReadContent(CXML_Node& element);
    void ReadDeclaration(CXML_Node& element);
    void ReadEntity();
    void FlushText(CXML_Node& element);

    const char* m_next = nullptr;
    const char* m_end = nullptr;
    int m_depth = 1;
    // Holds the text or attribute value being read, and is empty between them.
    CQN_Utf8Decoder m_text;
};
