#include <gmock/gmock.h>

#include "bonjour/KSNetService.h"
#include "bonjour/txt_record.h"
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
      [](const NetServiceRef&, unsigned long) { events.emplace_back("found"); },
      {},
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

TEST_F(NetServiceTest, ABrowseThatTheSystemRefusesLeavesNoBrowser) {
  NetServiceBrowserRef browser;
  ASSERT_EQ(KSNetServiceBrowserStart(browser, "", "_ipp._tcp.", &recordingCallbacks()), 0);
  const NetServiceBrowserRef first = browser;
  EXPECT_EQ(KSNetServiceBrowserStart(browser, "", std::nullopt, &recordingCallbacks()), 1);
  EXPECT_EQ(browser, first);
  EXPECT_EQ(KSNetServiceBrowserStop(browser), 0);
  EXPECT_TRUE(network.browsers.empty());

  network.searchesStart = false;
  EXPECT_EQ(KSNetServiceBrowserStart(browser, "", "_ipp._tcp.", &recordingCallbacks()), 1);
  EXPECT_EQ(browser, nullptr);
  EXPECT_EQ(KSNetServiceBrowserStop(nullptr), 1);

  KSNetServiceBrowseCallBack(nullptr, 0, service, {kNetServiceErrorUnknown}, &recordingCallbacks());
  KSNetServiceBrowseCallBack(nullptr, 0, service, {}, nullptr);
  ServiceClientCallbacks empty{};
  KSNetServiceBrowseCallBack(nullptr, 0, service, {}, &empty);
  EXPECT_TRUE(events.empty()) << "neither an error nor a missing callback has an effect";
}

TEST_F(NetServiceTest, AResolveHasNoTimeLimitAndIsRetriedUntilItSucceeds) {
  KSNetServiceResolveAsync(service, nullptr);
  EXPECT_EQ(KSNetServiceResolveAsync(service, &recordingCallbacks()), 0);
  EXPECT_THAT(network.timeouts, ElementsAre(0.0, 0.0));
  for (int i = 0; i < 3; ++i)
    network.failsToResolve(service);
  EXPECT_TRUE(Network::isResolving(service));
  EXPECT_TRUE(events.empty());
  network.resolves(service, {});
  EXPECT_FALSE(Network::isResolving(service));
  EXPECT_THAT(events, ElementsAre("resolved"));

  KSNetServiceResolveAsync(service, nullptr);
  network.resolves(service, {});
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(KSNetServiceResolveAsync(nullptr, &recordingCallbacks()), 1);
  EXPECT_EQ(KSNetServiceCancelResolve(nullptr), 1);
}

TEST_F(NetServiceTest, TheListHasEveryIPv4AddressInOrderAndNoIPv6Address) {
  EXPECT_EQ(KSNetServiceCopyIPv4Addresses(nullptr), std::nullopt);
  Network::fill(service, {ipv6Address()}, {});
  EXPECT_EQ(KSNetServiceCopyIPv4Addresses(service), std::nullopt);
  const Data first = ipv4Address(192, 0, 2, 255);
  const Data cutShort(first.begin(), first.begin() + 7);
  Network::fill(service, {first, {}, ipv6Address(), cutShort, ipv4Address(10, 0, 0, 1), first}, {});
  EXPECT_THAT(KSNetServiceCopyIPv4Addresses(service),
              Optional(ElementsAre("192.0.2.255", "10.0.0.1", "192.0.2.255")));
}

TEST_F(NetServiceTest, ManufacturerAndModelComeFromTheKeysOfTheServiceType) {
  const Data txt = txtData({"usb_MFG=Kestrel", "usb_MDL=Model 100", "mfg=Harrier", "mdl=Model 7",
                            "note=2nd floor", "pdl=application/pdf,Image/URF"});
  for (const auto& [type, identity] : {std::pair{"_ipp._tcp.", "Kestrel Model 100"},
                                       {"_printer._tcp.", "Kestrel Model 100"},
                                       {"_pdl-datastream._tcp.", "Kestrel Model 100"},
                                       {"_scanner._tcp.", "Harrier Model 7"},
                                       {"_IPP._tcp.", "none none"},
                                       {"_ipps._tcp.", "none none"}}) {
    const NetServiceRef typed = Network::service("Kestrel", type);
    Network::fill(typed, {}, txt);
    EXPECT_EQ(KSNetServiceCopyManufacturer(typed).value_or("none") + ' ' +
                  KSNetServiceCopyModel(typed).value_or("none"),
              identity)
        << type;
    EXPECT_EQ(KSNetServiceCopyNote(typed), "2nd floor") << type;
    EXPECT_TRUE(KSNetServiceSupportsURF(typed)) << type;
  }
}

TEST_F(NetServiceTest, UnusableTxtDataHasNoValues) {
  Data cutShort = txtData({"usb_MDL=Model 100", "note=here"});
  cutShort.pop_back();
  const Data notTexts = txtData({"usb_MDL=\xff", "note=\xc0\x80", "pdl"});
  const auto expectNone = [](const NetServiceRef& unusable) {
    EXPECT_EQ(KSNetServiceCopyModel(unusable), std::nullopt);
    EXPECT_EQ(KSNetServiceCopyNote(unusable), std::nullopt);
    EXPECT_FALSE(KSNetServiceSupportsURF(unusable));
  };
  for (const auto& txt :
       std::vector<std::optional<Data>>{std::nullopt, Data(), cutShort, notTexts}) {
    Network::fill(service, {}, txt);
    expectNone(service);
  }
  expectNone(nullptr);
}

TEST_F(NetServiceTest, TheSystemVersionDeterminesTheURIScheme) {
  MediumFolder medium;
  for (const auto& [version, scheme] :
       {std::pair{"10.9.5", "dnssd"}, {"10.6.0", "dnssd"}, {"10.5.8", "mdns"}, {"none", "mdns"}}) {
    medium.setEnvironment("ONRAMP_SYSTEM_VERSION", version);
    EXPECT_EQ(KSNetServiceCreateDeviceURI("A B(1)", "_printer._tcp.", "local."),
              std::string(scheme) + "://A%20B%281%29._printer._tcp.local.");
  }
  EXPECT_EQ(KSNetServiceCopyDeviceURI(nullptr), std::nullopt);
}

TEST_F(NetServiceTest, ADeviceURIIsResolvedToItsDevice) {
  for (const std::string name : {"50% off; #1 @ \"home\" <a>|b\\c^`{d}", "Büro 3. Stock", "_udp"}) {
    network.answers = {{name + "._pdl-datastream._tcp.local.", {ipv4Address(192, 0, 2, 7)}}};
    std::optional<std::vector<std::string>> addresses;
    const std::string uri = KSNetServiceCreateDeviceURI(name, "_pdl-datastream._tcp.", "local.");
    EXPECT_TRUE(uri.ends_with("/?bidi"));
    EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI(uri, &addresses, 2.5), 0) << uri;
    EXPECT_THAT(addresses, Optional(ElementsAre("192.0.2.7"))) << uri;
    EXPECT_EQ(network.timeouts.back(), 2.5);
    EXPECT_TRUE(network.cancelled);
  }
  EXPECT_EQ(KSNetServiceCreateDeviceURI("();:@&=+,/?!*'$~#[]", "t.", "d."),
            "dnssd://%28%29%3B%3A%40%26%3D%2B%2C%2F%3F!*'$~%23%5B%5D.t.d.");
}

TEST_F(NetServiceTest, AURIThatNamesNoDeviceHasNoAddresses) {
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

TEST_F(NetServiceTest, TheHostOfAnOrdinaryURLIsLookedUp) {
  for (const char* uri : {"ipp://127.0.0.1:631/ipp/print", "lpd://user:word@127.0.0.1?q",
                          "socket://localhost", "ipp://[127.0.0.1"}) {
    std::optional<std::vector<std::string>> addresses;
    EXPECT_EQ(KSNetServiceCopyAddressesForDeviceURI(uri, &addresses, 1), 0) << uri;
    EXPECT_THAT(addresses, Optional(ElementsAre("127.0.0.1"))) << uri;
  }
}

TEST(TxtRecord, ReadsAttributesAsTheyAreOnTheWire) {
  const auto record = TxtRecord::parse(
      txtData({"txtvers=1", "", "flag", "empty=", "=keyless", "Model=A=B", "model=second",
               std::string("raw=\0\xff", 6), "long=" + std::string(250, 'x'), "last=1"}));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value("txtvers"), "1");
  EXPECT_EQ(record->value("flag"), std::nullopt);
  EXPECT_EQ(record->value("empty"), "");
  EXPECT_EQ(record->value(""), std::nullopt);
  EXPECT_EQ(record->value("MODEL"), "A=B");
  EXPECT_EQ(record->value("raw"), std::string("\0\xff", 2));
  EXPECT_EQ(record->value("long"), std::string(250, 'x'));
  EXPECT_EQ(record->value("last"), "1");
  EXPECT_EQ(record->value("absent"), std::nullopt);
}

TEST(TxtRecord, DataThatEndsWithinAStringIsRefused) {
  const Data whole = txtData({"a=1", "b=22"});
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    const bool betweenStrings = size == 0 || size == 4 || size == whole.size();
    EXPECT_EQ(TxtRecord::parse(std::span(whole).first(size)).has_value(), betweenStrings) << size;
  }
}

}  // namespace

}  // namespace onramp
