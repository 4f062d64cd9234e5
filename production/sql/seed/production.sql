-- Summary lines of carrying days saved before a line kept its agent pay the carrier's agent as
-- the ledger master names him at the upgrade; done once (marked in Defs), so a line saved later
-- without an agent stays without one.
UPDATE KachiDhuhai_CarrierDetail
SET strAgentName = (SELECT A.strLedgerName FROM Ac_LedgerMaster AS C
                    JOIN Ac_LedgerMaster AS A ON A.strLedgerName = C.strContracterName
                    WHERE C.strLedgerName = KachiDhuhai_CarrierDetail.strCarrierName)
WHERE strAgentName IS NULL
  AND NOT EXISTS (SELECT 1 FROM Defs WHERE strOptionName = 'CarrierAgentKept');

INSERT OR IGNORE INTO Defs (strOptionName, strValue) VALUES ('CarrierAgentKept', 'Yes');
