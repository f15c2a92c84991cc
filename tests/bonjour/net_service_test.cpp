#include <gmock/gmock.h>

#include "bonjour/KSNetService.h"
#include "tests/recording/medium_folder.h"
#include "tests/recording/network.h"

namespace onramp {

namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using namespace recording;

std::vector<std::string> events;

ServiceClientCallbacks& recordingCallbacks() {
  static ServiceClientCallbacks callbacks{
      [](const NetServiceRef&, unsigned long flags) {
        events.push_back("add " + std::to_string(flags));
      },
      [](const NetServiceRef&, unsigned long flags) {
        events.push_back("remove " + std::to_string(flags));
      },
      [](const NetServiceRef&) { events.emplace_back("resolved"); }};
  return callbacks;
}

class NetServiceTest : public ::testing::Test {
 protected:
  NetServiceTest() {
    network.reset();
    events.clear();
  }

  Network& network = Network::instance();
  NetServiceRef service = Network::service("Kestrel", "_ipp._tcp.");
};

TEST_F(NetServiceTest, ABrowseRunsUntilItIsStopped) {
  NetServiceBrowserRef browser;
  EXPECT_EQ(KSNetServiceBrowserStart(browser, "", "_ipp._tcp.", &recordingCallbacks()), 0);
  EXPECT_EQ(network.log.back(), "browser search \"\" _ipp._tcp.");
  EXPECT_EQ(network.browsers.size(), 1u);
  EXPECT_EQ(KSNetServiceBrowserStop(browser), 0);
  EXPECT_TRUE(network.browsers.empty());
  EXPECT_EQ(KSNetServiceBrowserStop(nullptr), 1);
}

TEST_F(NetServiceTest, ABrowseThatCannotStartLeavesNoBrowser) {
  NetServiceBrowserRef browser;
  ASSERT_EQ(KSNetServiceBrowserStart(browser, "", "_ipp._tcp.", &recordingCallbacks()), 0);
  const NetServiceBrowserRef first = browser;
  EXPECT_EQ(KSNetServiceBrowserStart(browser, "", std::nullopt, &recordingCallbacks()), 1);
  EXPECT_EQ(browser, first);

  network.searchesStart = false;
  EXPECT_EQ(KSNetServiceBrowserStart(browser, "", "_ipp._tcp.", &recordingCallbacks()), 1);
  EXPECT_EQ(browser, nullptr);
  EXPECT_EQ(network.log.back(), "browser unschedule");
}

TEST_F(NetServiceTest, BrowseEventsReachTheirSlotWithFlagsUnchanged) {
  auto& all = recordingCallbacks();
  ServiceClientCallbacks none;
  KSNetServiceBrowseCallBack(nullptr, 3, service, {0}, &all);
  KSNetServiceBrowseCallBack(nullptr, 9, service, {0}, &all);
  KSNetServiceBrowseCallBack(nullptr, 0, service, {kNetServiceErrorUnknown}, &all);
  KSNetServiceBrowseCallBack(nullptr, 0, service, {0}, nullptr);
  KSNetServiceBrowseCallBack(nullptr, 0, service, {0}, &none);
  KSNetServiceBrowseCallBack(nullptr, kNetServiceFlagRemove, service, {0}, &none);
  EXPECT_THAT(events, ElementsAre("add 3", "remove 9"));
}

TEST_F(NetServiceTest, AResolveHasNoTimeLimitAndDropsOneThatRuns) {
  KSNetServiceResolveAsync(service, nullptr);
  network.log.clear();
  EXPECT_EQ(KSNetServiceResolveAsync(service, &recordingCallbacks()), 0);
  EXPECT_THAT(network.log, testing::IsSupersetOf({"service cancel", "service resolve"}));
  EXPECT_THAT(network.timeouts, ElementsAre(0.0, 0.0));
  EXPECT_EQ(KSNetServiceResolveAsync(nullptr, &recordingCallbacks()), 1);
  EXPECT_EQ(KSNetServiceCancelResolve(nullptr), 1);
}

TEST_F(NetServiceTest, AFailedResolveIsRetriedUntilItSucceedsOnce) {
  KSNetServiceResolveAsync(service, &recordingCallbacks());
  for (int i = 0; i < 3; ++i)
    network.failsToResolve(service);
  EXPECT_TRUE(Network::isResolving(service));
  EXPECT_TRUE(events.empty());
  network.log.clear();
  network.resolves(service, {});
  EXPECT_EQ(network.log.back(), "service cancel");
  EXPECT_THAT(events, ElementsAre("resolved"));

  KSNetServiceResolveAsync(service, nullptr);
  network.resolves(service, {});
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(NetServiceTest, OnlyIPv4AddressesAreListedInOrderWithDuplicates) {
  EXPECT_EQ(KSNetServiceCopyIPv4Addresses(nullptr), std::nullopt);
  Network::fill(service, {ipv6Address()}, {});
  EXPECT_EQ(KSNetServiceCopyIPv4Addresses(service), std::nullopt);
  Data cutShort = ipv4Address(1, 2, 3, 4);
  cutShort.resize(7);
  Network::fill(service,
                {ipv4Address(192, 0, 2, 255),
                 {},
                 ipv6Address(),
                 cutShort,
                 ipv4Address(10, 0, 0, 1),
                 ipv4Address(192, 0, 2, 255)},
                {});
  EXPECT_THAT(KSNetServiceCopyIPv4Addresses(service),
              Optional(ElementsAre("192.0.2.255", "10.0.0.1", "192.0.2.255")));
}

TEST_F(NetServiceTest, IdentityComesFromTheKeysOfTheServiceType) {
  const Data txt = txtData({"usb_MFG=Kestrel", "usb_MDL=Model 100", "mfg=Harrier", "mdl=Model 7",
                            "note=2nd floor", "pdl=application/pdf,Image/URF"});
  struct Case {
    const char* type;
    std::optional<std::string> manufacturer;
    std::optional<std::string> model;
  };
  for (const Case& c :
       {Case{"_ipp._tcp.", "Kestrel", "Model 100"}, Case{"_printer._tcp.", "Kestrel", "Model 100"},
        Case{"_pdl-datastream._tcp.", "Kestrel", "Model 100"},
        Case{"_scanner._tcp.", "Harrier", "Model 7"},
        Case{"_IPP._tcp.", std::nullopt, std::nullopt},
        Case{"_ipps._tcp.", std::nullopt, std::nullopt}}) {
    const NetServiceRef typed = Network::service("Kestrel", c.type);
    Network::fill(typed, {}, txt);
    EXPECT_EQ(KSNetServiceCopyManufacturer(typed), c.manufacturer) << c.type;
    EXPECT_EQ(KSNetServiceCopyModel(typed), c.model) << c.type;
    EXPECT_EQ(KSNetServiceCopyNote(typed), "2nd floor") << c.type;
    EXPECT_TRUE(KSNetServiceSupportsURF(typed)) << c.type;
  }
}

TEST_F(NetServiceTest, UnusableTxtDataGivesNoTexts) {
  Data cutShort = txtData({"usb_MDL=Model 100", "note=here"});
  cutShort.pop_back();
  for (const auto& txt :
       {std::optional<Data>(), std::optional<Data>(Data{}), std::optional<Data>(cutShort),
        std::optional<Data>(txtData({"usb_MDL=\xff", "note=\xc0\x80", "pdl"}))}) {
    Network::fill(service, {}, txt);
    EXPECT_EQ(KSNetServiceCopyModel(service), std::nullopt);
    EXPECT_EQ(KSNetServiceCopyNote(service), std::nullopt);
    EXPECT_FALSE(KSNetServiceSupportsURF(service));
  }
  EXPECT_EQ(KSNetServiceCopyModel(nullptr), std::nullopt);
  EXPECT_EQ(KSNetServiceCopyNote(nullptr), std::nullopt);
  EXPECT_FALSE(KSNetServiceSupportsURF(nullptr));
}

TEST_F(NetServiceTest, TheSystemVersionChoosesTheURIScheme) {
  MediumFolder medium;
  for (const auto& [version, scheme] :
       {std::pair{"10.9.5", "dnssd"}, {"10.6.0", "dnssd"}, {"10.5.8", "mdns"}, {"none", "mdns"}}) {
    medium.setEnvironment("ONRAMP_SYSTEM_VERSION", version);
    EXPECT_EQ(KSNetServiceCreateDeviceURI("A B(1)", "_printer._tcp.", "local."),
              std::string(scheme) + "://A%20B%281%29._printer._tcp.local.");
  }
  EXPECT_EQ(KSNetServiceCopyDeviceURI(nullptr), std::nullopt);
}

TEST_F(NetServiceTest, ADeviceURILeadsBackToItsDevice) {
  for (const std::string name : {"50% off; #1 @ \"home\" <a>|b\\c^`{d}", "Büro 3. Stock", "_udp"}) {
    network.answers = {{name + "._pdl-datastream._tcp.local.", {ipv4Address(192, 0, 2, 7)}}};
    std::optional<std::vector<std::string>> addresses;
    const std::string uri = KSNetServiceCreateDeviceURI(name, "_pdl-datastream._tcp.", "local.");
    EXPECT_TRUE(uri.ends_with("/?bidi"));
    EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI(uri, &addresses, 2.5), 0) << uri;
    EXPECT_THAT(addresses, Optional(ElementsAre("192.0.2.7"))) << uri;
    EXPECT_EQ(network.timeouts.back(), 2.5);
    EXPECT_EQ(network.log.back(), "service cancel");
  }
  EXPECT_EQ(KSNetServiceCreateDeviceURI("();:@&=+,/?!*'$~#[]", "t.", "d."),
            "dnssd://%28%29%3B%3A%40%26%3D%2B%2C%2F%3F!*'$~%23%5B%5D.t.d.");
}

TEST_F(NetServiceTest, DeviceURIsThatNameNoReachableDeviceFail) {
  network.answers = {{"Kestrel._ipp._tcp.local.", {ipv6Address()}}};
  std::optional<std::vector<std::string>> addresses;
  for (const char* uri :
       {"usb://Kestrel/100", "dnssd://Kestrel._ipp._tcp.example.com.", "dnssd://Kestrel.local.",
        "dnssd://_ipp._tcp.local.", "dnssd://local.Kestrel._ipp._tcp.",
        "dnssd://Kes%2._ipp._tcp.local.", "dnssd://%FF._ipp._tcp.local.",
        "dnssd://Merlin._ipp._tcp.local.", "dnssd://_tcp.local.", "Kestrel", "mailto:a@b", "://h/",
        "ipp://", "ipp://[::1]/", "ipp://a host/", "DNSSD://Kestrel._ipp._tcp.local."}) {
    EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI(uri, &addresses, 1), 1) << uri;
  }
  EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI(std::nullopt, &addresses, 1), 1);
  EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI("ipp://127.0.0.1/", nullptr, 1), 1);
  EXPECT_EQ(KSNetServiceCreateAndResolve("K", std::nullopt, "local.", &addresses, 1), 1);
  EXPECT_EQ(addresses, std::nullopt);
  EXPECT_EQ(
      KSNetServiceCopyAddressesForDeviceURI("mdns://Kestrel._ipp._tcp.local./?bidi", &addresses, 1),
      0);
  EXPECT_EQ(addresses, std::nullopt);
}

TEST_F(NetServiceTest, AnOrdinaryURLIsLookedUpByItsHost) {
  for (const char* uri : {"ipp://127.0.0.1:631/ipp/print", "lpd://user:word@127.0.0.1?q",
                          "socket://localhost", "ipp://[127.0.0.1"}) {
    std::optional<std::vector<std::string>> addresses;
    EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI(uri, &addresses, 1), 0) << uri;
    EXPECT_THAT(addresses, Optional(ElementsAre("127.0.0.1"))) << uri;
  }
}

}  // namespace

}  // namespace onramp
