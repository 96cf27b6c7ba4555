#pragma once

#include "engine/Node.h"

namespace engine {

// Draws its children only where its stencil node is drawn: where the stencil's alpha is above the
// alpha threshold, or with the default threshold 1 wherever the stencil's geometry lies. Inverted,
// it draws them everywhere else. The stencil is not a child; it takes the clipping node's transform.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

private:
    ClippingNode() = default;
    // The stencil as a world rectangle when it is one plain axis-aligned rectangle.
    bool stencilRect(const AffineTransform& world, Rect& rect) const;

    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

} // namespace engine
