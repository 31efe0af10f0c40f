#include "pages/k7150/item_map.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/acquisition_data.h"
#include "pages/k7150/rules/alert_parameters.h"
#include "pages/k7150/rules/ann_fleet_structure.h"
#include "pages/k7150/rules/ann_interfleet_parties.h"
#include "pages/k7150/rules/band_data.h"
#include "pages/k7150/rules/bar_frequency.h"
#include "pages/k7150/rules/call_strings.h"
#include "pages/k7150/rules/channel_block_records.h"
#include "pages/k7150/rules/clock_harmonics.h"
#include "pages/k7150/rules/conventional_records.h"
#include "pages/k7150/rules/data_parameters.h"
#include "pages/k7150/rules/display_text.h"
#include "pages/k7150/rules/economiser.h"
#include "pages/k7150/rules/hex_text.h"
#include "pages/k7150/rules/hunt_parameters.h"
#include "pages/k7150/rules/lookup_table.h"
#include "pages/k7150/rules/miscellaneous_controls.h"
#include "pages/k7150/rules/network_identity.h"
#include "pages/k7150/rules/old_databases.h"
#include "pages/k7150/rules/option_boards.h"
#include "pages/k7150/rules/own_fleet_identity.h"
#include "pages/k7150/rules/own_fleet_parameters.h"
#include "pages/k7150/rules/preset_calls.h"
#include "pages/k7150/rules/serial_numbers.h"
#include "pages/k7150/rules/status_labels.h"
#include "pages/k7150/rules/uim_setup.h"
#include "pages/k7150/rules/unit_identity_items.h"

namespace kpt::k7150 {

ItemMap BuildMapList() {
  ItemMap map;
  map.rows = {
      Entry(128, radioType, {.unpack = RadioTypeUnpack}),
      Entry(137, cbsn, {.size = 4, .gate = From({3, 20}), .unpack = CbsnUnpack, .pack = CbsnPack}),
      Entry(137, cbsn, {.size = 4, .use = Use::PackedOnly, .gate = From({3, 20}), .pack = CbsnCheckBytePack}),
      Entry(139, configuration,
            {.size = 5, .use = Use::UnpackedOnly, .gate = From({3, 20}), .unpack = ConfigurationUnpack}),
      Entry(113, manfCode, {.use = Use::PackedOnly, .pack = ManfCodeItem113Pack}),
      Entry(122, manfCode, {.size = 14, .unpack = ManfCodeUnpack, .pack = ManfCodeItem122Pack}),
      Entry(43, esn, {.size = 6, .use = Use::RadioOwned, .unpack = EsnUnpack}),
      Entry(132, chassisSrlNum, {.size = 8, .use = Use::RadioOwned, .unpack = ChassisSrlNumUnpack}),
      Entry(129, handsfreeInterface, {.unpack = HandsfreeInterfaceUnpack, .pack = HandsfreeInterfacePack}),
      Entry(144, networkName, {.size = 9, .packGate = From({3, 0}), .unpack = EndedTextUnpack, .pack = EndedTextPack}),
      Entry(145, networkOneEnabled, {.bits = Bit(0), .packGate = From({3, 0})}),
      Entry(145, networkTwoEnabled, {.bits = Bit(1), .packGate = From({3, 0})}),

      Entry(1, ftNumPref, {.unpack = FtNumPrefUnpack, .pack = FtNumPrefPack}),
      Entry(5, ftGpNum, {.size = 2, .unpack = FtGpNumUnpack, .pack = FtGpNumPack}),
      Entry(
          138, annNumModel,
          {.size = 4, .unpackGate = EarlyAnnItems, .unpack = AnnNumModelItem138Unpack, .pack = AnnNumModelItem138Pack}),
      Entry(147, annNumModel, {.gate = LaterAnnItems}),
      Entry(140, annFleetStructure_prefixStart,
            {.size = 3,
             .rowsOf = annFleetStructure,
             .packGate = From({3, 0}),
             .unpack = AnnFleetStructureUnpack,
             .pack = AnnFleetStructurePack}),
      Entry(4, ftIndNum, {.size = 2, .unpack = FtIndNumUnpack, .pack = FtIndNumPack}),
      Entry(6, highIndNumInFt, {.unpack = HighIndNumInFtItem6Unpack, .pack = HighIndNumInFtItem6Pack}),
      Entry(8, highIndNumInFt, {.size = 2, .unpack = HighIndNumInFtItem8Unpack, .pack = HighIndNumInFtItem8Pack}),
      Entry(7, highGpNumInFt, {.unpack = HighGpNumInFtItem7Unpack, .pack = HighGpNumInFtItem7Pack}),
      Entry(9, highGpNumInFt, {.size = 2, .unpack = HighGpNumInFtItem9Unpack, .pack = HighGpNumInFtItem9Pack}),

      Entry(13, primeDespNum, {.size = 2, .unpack = PrimeDespNumUnpack, .pack = PrimeDespNumPack}),
      Entry(15, primeEmergAdrNumber, {.size = 3, .unpack = PrimeEmergAdrNumberUnpack, .pack = PrimeEmergAdrNumberPack}),
      Entry(130, diallingScheme, {.unpack = DiallingSchemeUnpack, .pack = DiallingSchemePack}),
      Entry(83, foacsu),
      Entry(84, defCallTimeLimit, {.size = 2}),
      Entry(85, defEmergCallTimeLimit, {.size = 2}),
      Entry(109, callTimeCountup, {.bits = Bit(2)}),
      Entry(109, ignoreTSCCallTimeLimit, {.bits = Bit(3)}),
      Entry(74, tu, {.size = 2}),

      Entry(139, annInterfltCallStrs_annCallStr,
            {.size = 32,
             .gate = EarlyAnnItems,
             .unpack = UnpackAnnInterfleetCallStrings,
             .pack = PackAnnInterfleetCallStrings}),
      Entry(148, annInterfltCallStrs_annCallStr,
            {.size = 32,
             .gate = LaterAnnItems,
             .unpack = UnpackAnnInterfleetCallStrings,
             .pack = PackAnnInterfleetCallStrings}),

      Entry(2, ownIndNum, {.size = 2, .unpack = OwnIndNumUnpack, .pack = OwnIndNumPack}),
      Entry(3, ownGpAdr_number,
            {.size = 4, .rowsOf = ownGpAdr, .unpack = OwnGpAdrNumberUnpack, .pack = OwnGpAdrNumberPack}),
      Entry(161, userGroupSelect, {.bits = Bit(3), .gate = From({5, 2})}),
      Entry(1, ANNownIndNum, {.use = Use::UnpackedOnly, .unpack = ANNownIndNumUnpack}),
      Entry(20, ctrlCat),
      Entry(109, radioIsADesp, {.bits = Bit(0)}),
      Entry(112, callQueuing, {.size = 2, .unpack = CallQueuingItem112Unpack, .pack = CallQueuingItem112Pack}),
      Entry(111, callQueuing, {.unpack = CallQueuingItem111Unpack, .pack = CallQueuingItem111Pack}),
      Entry(112, despatcherButtonLongPressOperation, {.size = 2, .bits = Bit(14), .gate = From({5, 2})}),
      Entry(102, numRngForIndCallsLowVal,
            {.size = 2, .unpack = NumRngForIndCallsLowValUnpack, .pack = NumRngForIndCallsLowValPack}),
      Entry(107, numRngForIndCallsHighVal,
            {.size = 2, .unpack = NumRngForIndCallsHighValUnpack, .pack = NumRngForIndCallsHighValPack}),
      Entry(103, numRngForGpCallsLowVal,
            {.size = 2, .unpack = NumRngForGpCallsLowValUnpack, .pack = NumRngForGpCallsLowValPack}),
      Entry(108, numRngForGpCallsHighVal,
            {.size = 2, .unpack = NumRngForGpCallsHighValUnpack, .pack = NumRngForGpCallsHighValPack}),
      Entry(109, despatcherQueueRequests, {.bits = Bit(6)}),

      Entry(19, ntIdentCode_netopid, {.size = 8, .unpack = NtIdentCodeNetopidUnpack, .pack = NtIdentCodeNetopidPack}),
      Entry(142, sYNC, {.size = 2, .packGate = From({3, 0}), .unpack = SYNCUnpack, .pack = SYNCPack}),
      Entry(18, areaFldLen),
      Entry(17, zoneFldLen),
      Entry(65, silFldLen),
      Entry(56, numPresselOnMsg),
      Entry(57, numPresselOffMsg),
      Entry(
          161, multipleRegistration,
          {.bits = Bit(0), .packGate = Between({3, 7}, {3, 19}) | From({5, 0}), .unpack = MultipleRegistrationUnpack}),
      Entry(161, transmitSlotTiming, {.bits = Bit(1), .gate = From({5, 0})}),

      Entry(48, nc1C, {.size = 2, .bits = Bits{8, 8}}),
      Entry(48, nc1T, {.size = 2, .bits = Bits{0, 8}}),
      Entry(49, nc2C, {.size = 2, .bits = Bits{8, 8}}),
      Entry(49, nc2T, {.size = 2, .bits = Bits{0, 8}}),
      Entry(51, nvC, {.size = 2, .bits = Bits{8, 8}}),
      Entry(51, nvT, {.size = 2, .bits = Bits{0, 8}}),
      Entry(52, nx1C, {.size = 2, .bits = Bits{8, 8}}),
      Entry(52, nx1T, {.size = 2, .bits = Bits{0, 8}}),
      Entry(53, nx2C, {.size = 2, .bits = Bits{8, 8}}),
      Entry(53, nx2T, {.size = 2, .bits = Bits{0, 8}}),
      Entry(54, nz1),
      Entry(55, nz2),
      Entry(50, nt, {.size = 2}),
      Entry(92, nd1),
      Entry(93, nd2),
      Entry(95, nw),
      Entry(97, ni),
      Entry(94, ne),
      Entry(96, nr),
      Entry(66, tc),
      Entry(67, td),
      Entry(70, tj),
      Entry(71, tn),
      Entry(72, ts),
      Entry(73, tt),
      Entry(62, ta),
      Entry(98, tb),
      Entry(100, tp),
      Entry(76, tw),
      Entry(99, ti),

      Entry(124, revalHunt, {.size = 2, .unpack = RevalHuntUnpack, .pack = RevalHuntPack}),
      Entry(31, compHunt),
      Entry(21, normHuntChan_chan, {.size = 64, .unpack = NormHuntChanChanUnpack, .pack = NormHuntChanChanItem21Pack}),
      Entry(22, normHuntChan_chan, {.use = Use::PackedOnly, .pack = NormHuntChanChanItem22Pack}),
      Entry(25, nonApplChanNum_from, {.size = 40, .unpack = NonApplChanNumFromUnpack, .pack = NonApplChanNumFromPack}),
      Entry(143, voteNowAdviceEnabled, {.bits = Bit(0), .packGate = From({3, 0})}),
      Entry(143, voteNowAdviceMargin, {.bits = Bits{1, 4}, .packGate = From({3, 0})}),
      Entry(159, norvOptimisedHunting, {.packGate = From({4, 0})}),
      Entry(63, th, {.packGate = From({4, 0})}),
      Entry(44, lm1, {.packGate = From({4, 0})}),
      Entry(45, lm2, {.packGate = From({4, 0})}),
      Entry(46, lm3, {.packGate = From({4, 0})}),
      Entry(58, ns, {.packGate = From({4, 0})}),
      Entry(161, siteSelectAndResumingHunt, {.bits = Bit(4), .gate = From({5, 2})}),

      Entry(23, trunkChanBlk_chanStart, {.size = 2, .use = Use::PackedOnly, .pack = TrunkChanBlkChanStartItem23Pack}),
      Entry(24, trunkChanBlk_chanStop,
            {.size = 2, .unpack = TrunkChanBlkChanStopUnpack, .pack = TrunkChanBlkChanStopPack}),
      Entry(101, trunkChanBlk_chanStart,
            {.unpack = TrunkChanBlkChanStartUnpack, .pack = TrunkChanBlkChanStartItem101Pack}),
      Entry(162, barFrequency,
            {.size = 5,
             .packGate = Between({3, 8}, {3, 19}) | From({4, 4}),
             .unpackGate = Between({3, 8}, {3, 99}) | From({4, 4}),
             .unpack = BarFrequencyUnpack,
             .pack = BarFrequencyPack}),
      Entry(121, trunkChanBlk_rxFreq, {.size = 200, .use = Use::PackedOnly, .pack = NearHarmonicChannelsPack}),
      Entry(104, manfCode, {.size = 2, .use = Use::PackedOnly, .pack = ManfCodeItem104Pack}),

      Entry(16, acqAuthrn_code, {.size = 16, .unpack = AcqAuthrnCodeUnpack, .pack = AcqAuthrnCodePack}),
      Entry(59, nddPrefData_fldLen, {.size = 12, .unpack = NddPrefDataFldLenUnpack, .pack = NddPrefDataFldLenPack}),
      Entry(82, homeZone, {.size = 2}),

      Entry(116, econTimeoutWithIgnOnHrTime,
            {.size = 4, .unpack = EconTimeoutWithIgnOnHrTimeUnpack, .pack = EconTimeoutWithIgnOnHrTimePack}),
      Entry(116, econTimeoutWithIgnOffHrTime,
            {.size = 4, .unpack = EconTimeoutWithIgnOffHrTimeUnpack, .pack = EconTimeoutWithIgnOffHrTimePack}),
      Entry(120, econTimeoutWithIgnOnEnabled,
            {.unpack = EconTimeoutWithIgnOnEnabledUnpack, .pack = EconTimeoutWithIgnOnEnabledPack}),
      Entry(161, econTimeoutWithIgnOffEnabled,
            {.gate = From({5, 2}),
             .unpack = EconTimeoutWithIgnOffEnabledUnpack,
             .pack = EconTimeoutWithIgnOffEnabledPack}),
      Entry(120, econBckltng, {.bits = Bit(2)}),

      Entry(160, toneOnEmergencyCalls, {.bits = Bit(0), .gate = From({4, 3})}),
      Entry(160, toneOnSpeechCalls, {.bits = Bit(1), .gate = From({4, 3})}),
      Entry(160, toneOnDataCalls, {.bits = Bit(2), .gate = From({4, 3})}),
      Entry(160, toneOnGroupCalls, {.bits = Bit(3), .gate = From({4, 3})}),
      Entry(160, toneOnIndividualCalls, {.bits = Bit(4), .gate = From({4, 3})}),
      Entry(160, toneOnIncludeCalls, {.bits = Bit(5), .gate = From({4, 3})}),
      Entry(160, toneOnStatusCalls, {.bits = Bit(6), .gate = From({4, 3})}),
      Entry(118, delayTime, {.size = 4, .bits = Bits{24, 8}}),
      Entry(118, activeTime, {.size = 4, .bits = Bits{16, 8}}),
      Entry(118, cadence, {.size = 4, .bits = Bits{8, 8}}),
      Entry(118, alertOnEmergCalls, {.size = 4, .bits = Bit(0)}),
      Entry(118, alertOnSpeechCalls, {.size = 4, .bits = Bit(1)}),
      Entry(118, alertOnDataCalls, {.size = 4, .bits = Bit(2)}),
      Entry(118, alertOnIncludeCalls, {.size = 4, .bits = Bit(5)}),
      Entry(118, alertOnStatusCalls, {.size = 4, .bits = Bit(6)}),
      Entry(118, alertOnGroupCalls, {.size = 4, .bits = Bit(3)}),
      Entry(118, alertOnIndCalls, {.size = 4, .bits = Bit(4)}),
      Entry(118, extAlert, {.size = 4, .unpack = ExtAlertUnpack, .pack = ExtAlertPack}),
      Entry(118, alertOnAllCalls, {.size = 4, .use = Use::UnpackedOnly, .unpack = AlertOnAllCallsUnpack}),

      Entry(112, pabxCalls, {.size = 2, .bits = Bit(0)}),
      Entry(112, pstnCalls, {.size = 2, .bits = Bit(11)}),
      Entry(112, interfleetCalls, {.size = 2, .bits = Bit(1)}),
      Entry(12, interfleetGpCalls),
      Entry(112, alliCalls, {.size = 2, .bits = Bit(8)}),
      Entry(112, ntOpServCalls, {.size = 2, .bits = Bit(9)}),
      Entry(112, abbrevDial, {.size = 2, .bits = Bit(10)}),
      Entry(14, abbrevDiallingLmt),
      Entry(112, techAccess, {.size = 2, .bits = Bit(2)}),
      Entry(112, statusCalls, {.size = 2, .bits = Bit(7)}),
      Entry(112, dataCalls, {.size = 2, .bits = Bit(3)}),
      Entry(112, divertOwnCalls, {.size = 2, .bits = Bit(5)}),
      Entry(112, divertThirdPartyCalls, {.size = 2, .bits = Bit(6)}),
      Entry(112, dontDisturb, {.size = 2, .bits = Bit(4)}),
      Entry(109, drctDespCalls, {.bits = Bit(1)}),

      Entry(114, despButtonCallStr, {.size = 70, .unpack = CallStringsUnpack, .pack = CallStringsPack}),
      Entry(133, presetNum_label,
            {.size = 1600,
             .unpackedLast = true,
             .gate = NotMajorOne,
             .unpack = PresetNumLabelUnpack,
             .pack = PresetNumLabelPack}),
      Entry(10, presetNum_callStr, {.size = 1600, .unpack = PresetNumCallStrUnpack, .pack = PresetNumCallStrPack}),
      Entry(134, statLabels_msg,
            {.size = 1600,
             .packGate = From({2, 0}),
             .unpackGate = NotMajorOne,
             .unpack = StatLabelsMsgUnpack,
             .pack = StatLabelsMsgPack}),

      Entry(117, fcnButtonFcn),
      Entry(120, fcnButtonOpn, {.bits = Bit(3)}),

      Entry(120, sosCalls, {.bits = Bit(0)}),
      Entry(115, numOfRetries, {.size = 4, .bits = Bits{16, 8}}),
      Entry(115, sosCallTimeLimit, {.size = 4, .bits = Bits{24, 8}}),
      Entry(115, sosTxTime, {.size = 4, .bits = Bits{8, 8}}),
      Entry(115, sosRxTime, {.size = 4, .bits = Bits{0, 8}}),

      Entry(150, UIMType, {.size = 2, .bits = Bit(9), .packGate = From({1, 0}), .unpack = UIMTypeUnpack}),
      Entry(135, baudRate_PortA, {.size = 4, .bits = Bits{24, 8}, .packGate = From({2, 1})}),
      Entry(135, baudRate_PortB, {.size = 4, .bits = Bits{8, 8}, .packGate = From({2, 1})}),
      Entry(135, bitsPerCharPortB, {.size = 4, .bits = Bit(0), .packGate = From({2, 1})}),
      Entry(135, numStopBitsPortB, {.size = 4, .bits = Bit(3), .packGate = From({2, 1})}),
      Entry(135, parityPortB, {.size = 4, .bits = Bits{1, 2}, .packGate = From({2, 1})}),
      Entry(135, handshakingModePortB, {.size = 4, .bits = Bits{4, 2}, .packGate = From({2, 1})}),
      Entry(136, xOn, {.gate = From({2, 1}), .unpack = HexTextUnpack, .pack = HexTextPack}),
      Entry(137, xOff, {.gate = Between({2, 1}, {3, 2}), .unpack = HexTextUnpack, .pack = HexTextPack}),
      Entry(146, xOff, {.gate = From({3, 3}), .unpack = HexTextUnpack, .pack = HexTextPack}),

      Entry(155, shortDataMessage, {.bits = Bit(0), .gate = From({3, 20})}),
      Entry(68, tGI, {.gate = From({3, 20})}),
      Entry(69, tGG, {.gate = From({3, 20})}),
      Entry(150, statusSDMIncomingCallTone,
            {.size = 2,
             .packGate = From({3, 20}),
             .unpackGate = From({3, 21}),
             .unpack = StatusSDMIncomingCallToneUnpack,
             .pack = StatusSDMIncomingCallTonePack}),
      Entry(155, nonPrescribedData, {.bits = Bit(1), .gate = From({3, 20})}),
      Entry(149, numOfVDPRetries, {.gate = From({3, 20})}),
      Entry(151, waitACK, {.gate = From({3, 20})}),
      Entry(152, dci, {.gate = From({3, 20}), .unpack = TenthsUnpack, .pack = TenthsPack}),
      Entry(153, await, {.gate = From({3, 20})}),
      Entry(154, bwait, {.gate = From({3, 20})}),
      Entry(156, npdLeadInTone, {.gate = From({3, 20})}),
      Entry(158, npdLeadOutTone, {.gate = From({4, 1})}),
      Entry(157, sYND, {.size = 2, .gate = From({3, 20}), .unpack = HexTextUnpack, .pack = HexTextPack}),

      Entry(11, lookupTable_numPref, {.size = 120, .unpack = LookupTableNumPrefUnpack, .pack = LookupTableNumPrefPack}),
      Entry(106, manfCode, {.use = Use::PackedOnly, .pack = ManfCodeItem106Pack}),
      Entry(106, resetAfterError, {.bits = Bit(2), .valueBits = 2}),

      Entry(125, hookswitchMon, {.bits = Bit(0)}),
      Entry(125, txInhibitOnBusy, {.bits = Bit(1)}),
      Entry(110, convChan_rxFreq, {.unpack = ConvChanRxFreqUnpack, .pack = ConvChanRxFreqPack}),

      Entry(119, normBckltngLevel),
      Entry(120, callbackFclty, {.bits = Bit(4)}),
      Entry(126, toneSet),
      Entry(120, defToneLvl, {.bits = Bit(5)}),
      Entry(120, keypressConfTones, {.bits = Bit(6)}),
      Entry(109, incomingCallSetupTone, {.bits = Bit(5)}),
      Entry(127, testModeOnPwrUp),
      Entry(40, valueOfInfoInRqr, {.size = 2}),
      Entry(120, pttInitCall, {.bits = Bit(7)}),
      Entry(141, radioMessageLanguage, {.packGate = From({3, 0})}),
      Entry(131, pwrUpMsg, {.size = 25, .unpack = EndedTextUnpack, .pack = EndedTextPack}),
      Entry(109, handsFree, {.bits = Bit(4)}),
      Entry(109, dtmfTones, {.bits = Bit(7)}),
      Entry(163, dtmfDialingTimeoutDuration, {.gate = From({4, 5}), .unpack = TenthsUnpack, .pack = TenthsPack}),
      Entry(150, suppressAllSoundTones, {.bits = Bit(2), .gate = From({5, 2}), .unpack = SuppressAllSoundTonesUnpack}),
  };
  map.fixUps = {
      Before({3, 0}, AssumeOneNetwork),
      Before({3, 0}, AssumeFixedVoteNowMargin),
      Before({3, 20}, AssumeShortDataMessages),
      Before({3, 20}, AssumeFixedDataProtocol),
      Before({3, 20}, AssumeDualPortUim),
      Before({4, 0}, AssumeFixedHunting),
      Before({4, 0}, AssumeNoResetAfterError),
      Before({4, 5}, AssumeDefaultDtmfTimeout),
      [](FI_LIST& db, Version /*asRead*/) { EnableDataPages(db); },
  };
  return map;
}

}  // namespace kpt::k7150
