#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/callback.h"

namespace {

std::vector<std::string> g_calls;

struct Base {
  virtual ~Base() = default;
  void Hit(int damage) { g_calls.push_back("hit " + std::to_string(damage)); }
  virtual void Turn() { g_calls.push_back("base turn"); }
};
struct Derived : Base {
  void Turn() override { g_calls.push_back("derived turn"); }
};

void FreeA() { g_calls.push_back("freeA"); }
void FreeB() { g_calls.push_back("freeB"); }

class CallbackTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

TEST_F(CallbackTest, EntriesAreEqualBySameTargetAndFunction) {
  Derived d, other;
  Base* asBase = &d;
  EXPECT_EQ(Callback(&d, &Base::Hit), Callback(asBase, &Base::Hit)) << "an inherited handler is one handler";
  EXPECT_FALSE(Callback(&d, &Base::Hit) == Callback(&other, &Base::Hit));
  EXPECT_EQ(Callback<>(&FreeA), Callback<>(&FreeA));
  EXPECT_FALSE(Callback<>(&FreeA) == Callback<>(&FreeB));

  auto lambda = Callback<>::FromFunctor([] { g_calls.push_back("lambda"); });
  auto sameLambdaAgain = Callback<>::FromFunctor([] { g_calls.push_back("lambda"); });
  Callback<> copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == sameLambdaAgain) << "a functor is identified by the object, not its code";

  // A virtual handler dispatches on the target.
  (Callback<>(asBase, &Base::Turn))();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived turn"}));
}

TEST_F(CallbackTest, CombiningAppendsAndRemovingTakesTheLastRun) {
  Callback<> a(&FreeA), b(&FreeB);
  Callback<> list = a + b + a + b;
  (list - (a + b))();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"freeA", "freeB"}));
  EXPECT_EQ((list - (b + b)).Count(), 4u) << "a run that does not occur removes nothing";
  EXPECT_TRUE((a - a).IsEmpty());
  EXPECT_TRUE((Callback<>() - a).IsEmpty());
  EXPECT_EQ((a + Callback<>()).Count(), 1u);
}

TEST_F(CallbackTest, AnInvocationWalksTheListItStartedWithEvenIfTheOwnerChangesIt) {
  Callback<int> event;
  Base target;
  event += Callback<int>::FromFunctor([&](int) {
    g_calls.push_back("first");
    event = Callback<int>();  // frees the list the invocation is walking, unless it is held
  });
  event += Callback(&target, &Base::Hit);
  event(7);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "hit 7"}));
  EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
