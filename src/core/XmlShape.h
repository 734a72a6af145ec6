#pragma once

#include <QStringView>

// A cheap look at a document before it is parsed. The XML parser takes time that grows with the square of the
// nesting depth, and a document type declaration can define entities that expand a small text into a huge
// one; no answer of the service has either, so both are refused before parsing.
enum class TXmlShape {
    Acceptable,
    TooDeep,
    HasDoctype,
};

// Far above the depth of any real answer (a login answer nests about six levels).
constexpr int MaxXmlDepth = 256;

// Scans the text once, without building anything: elements are counted by their tags; comments, CDATA
// sections, processing instructions and quoted attribute values are skipped. Not a well-formedness check:
// what passes still goes to the parser, which reports its own errors.
TXmlShape CheckXmlShape(QStringView text, int maxDepth = MaxXmlDepth);
