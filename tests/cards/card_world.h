#pragma once
// A small engine with one atlas, one stock and a helper that makes a card object: what the card
// builder's tests share.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/card_atlas.h"
#include "cards/card_stock.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv::test {

struct CardWorld : ::testing::Test {
  EngineWorld world{EngineWorld::Setup{.gameData = false}};
  Engine* engine = nullptr;
  CardAtlas* atlas = nullptr;
  CardStock* stock = nullptr;

  void SetUp() override {
    engine = &world.engine();
    atlas = &engine->CreateObject("Atlas").AddComponent<CardAtlas>();
    stock = &engine->CreateObject("Stock").AddComponent<CardStock>();
    stock->Paper = "Paper";
    stock->Back = "Back";
    stock->Size = {2.5f, 3.5f};
    stock->CornerSize = 0.3f;
    stock->Border = {0.4f, 0.4f};
    stock->Smooth = 2;
    stock->DefaultMaterial = MakeMaterial();
  }

  // Puts every shape the standard cards use on `texture` (or each on a texture of its own when
  // `texture` is empty), with a rectangle of its own so texture coordinates tell them apart.
  void AddShapes(const std::string& texture, std::vector<std::string> ids = {"Paper", "Back", "Heart", "Spade",
                                                                            "Diamond", "Club", "A", "7", "K",
                                                                            "H-King"}) {
    float x = 0;
    for (const std::string& id : ids) {
      CardShape shape{id, texture.empty() ? "tex-" + id : texture, {x, 0.25f}, {x + 0.05f, 0.5f}};
      atlas->ShapeList.push_back(shape);
      x += 0.06f;
    }
  }

  Card& MakeCard(const std::string& text, const std::string& symbol, int32_t pattern, const std::string& image = "") {
    auto def = std::make_shared<CardDef>(atlas->RefTo(atlas), stock->RefTo(stock), text, symbol, pattern);
    def->Image = image;
    Card& card = engine->CreateObject("Card").AddComponent<Card>();
    card.Definition = def;
    return card;
  }

  static const Mesh& MeshOf(const Card& card) { return *card.gameObject().GetComponent<MeshRenderer>()->mesh; }
  static const std::vector<MaterialPtr>& MaterialsOf(const Card& card) {
    return card.gameObject().GetComponent<MeshRenderer>()->materials;
  }
  std::vector<std::string> Logged() { return engine->log().TakeRecent(); }
};

}  // namespace sv::test
