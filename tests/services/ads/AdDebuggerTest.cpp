/*
 * Checks the debug text that shows the requested unit of each ad kind and the request, response
 * and show counters, with failing units scripted so that the counters differ.
 */
#include "services/ads/AdDebugger.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace servicestest {
namespace {

class AdDebuggerTest : public AdsFixture {};

TEST_F(AdDebuggerTest, ShowsTheRequestedUnitsAndTheCounters) {
    // int-a and int-b fail and int-c fills, giving 3 requests and 1 response. Both rewarded units
    // fail, giving 2 requests, no response and No_ID.
    network->Script().units["int-a"].fill = false;
    network->Script().units["int-b"].fill = false;
    network->Script().units["rw-a"].fill = false;
    network->Script().units["rw-b"].fill = false;
    PlaceAndStart();
    Step(5);
    EXPECT_EQ(Assets::BRMAds::AdDebugger::Text(),
              "Inter ID :int-c,\nBanner ID :bn-a,\nRewardID : No_ID,\nInterstitial Request Count :3,\n"
              "Banner Request Count :0,\nReward Request Count :2,\nInterstitial Response Count :1,\n"
              "Banner Response Count :0,\nReward Response Count :0,\nInterstitial Show Count :0,\n"
              "Banner Show Count :0 , \nReward Show Count :0");
}

}  // namespace
}  // namespace servicestest
