#pragma once

/// The identities under which the report's two server objects are registered.
namespace velmar::objects {

// The remote data module, reached with the protocol "DCOM".
inline constexpr char16_t remoteClassId[] = u"{7B1E4C52-93A6-4D08-B5F1-2C6E80D94A37}";
inline constexpr char16_t remoteName[] = u"VNmRdepq.VNmRdepqDmr";

// The local database-server object, reached with any other protocol.
inline constexpr char16_t localClassId[] = u"{E40A97D3-51C8-4F6B-8A24-D3B75F19C60E}";
inline constexpr char16_t localName[] = u"VNmRdepqBD.VNmRdepq";
/// Part of the local object's public identity, which the module hands to any host. It grants no
/// access to data.
inline constexpr char16_t localToken[] = u"5d2c8e71a94f03b6";

} // namespace velmar::objects
