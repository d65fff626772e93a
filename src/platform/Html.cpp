/*
 * Parses a page with Gumbo and gathers the text of the elements with a given tag. One walk over
 * the tree finds the matching elements, and a second walk below each match joins its text nodes.
 * The tree belongs to Gumbo's output, so the texts are copied into `QString` before that output is
 * freed.
 */
#include "platform/Html.h"

#include <gumbo.h>

#include <memory>

namespace tarnix {
namespace {

// Only these kinds keep a child vector in the node's union; for a text node the same bytes mean
// something else.
bool HasChildren(const GumboNode& node)
{
    return node.type == GUMBO_NODE_DOCUMENT || node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE;
}

const GumboVector& Children(const GumboNode& node)
{
    return node.type == GUMBO_NODE_DOCUMENT ? node.v.document.children : node.v.element.children;
}

/// Calls `visit` for `root` and every node below it, in document order. A loop, as a page may nest deeply.
template<class Visit>
void Walk(const GumboNode& root, Visit visit)
{
    std::vector<const GumboNode*> pending {&root};
    while (!pending.empty()) {
        const GumboNode& node = *pending.back();
        pending.pop_back();
        visit(node);
        if (HasChildren(node)) {
            const GumboVector& children = Children(node);
            // Pushed last to first, so that the stack gives them back in document order: a, b, c
            // go in as c, b, a.
            for (unsigned int i = children.length; i > 0; --i) {
                pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
            }
        }
    }
}

QString TextContent(const GumboNode& element)
{
    QString text;
    Walk(element, [&](const GumboNode& node) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_CDATA || node.type == GUMBO_NODE_WHITESPACE) {
            text += QString::fromUtf8(node.v.text.text);
        }
    });
    return text;
}

} // namespace

std::vector<QString> ElementTexts(const QByteArray& html, const char* tag)
{
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> document(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), html.size()),
        [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
    const GumboTag wanted = gumbo_tag_enum(tag);
    std::vector<QString> texts;
    Walk(*document->document, [&](const GumboNode& node) {
        if (node.type == GUMBO_NODE_ELEMENT && node.v.element.tag == wanted) {
            // The walk goes on below a match, so a `div` with "a" and an inner `div` with "b"
            // gives "ab" and then "b".
            texts.push_back(TextContent(node));
        }
    });
    return texts;
}

} // namespace tarnix
