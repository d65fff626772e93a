<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>SimpleTransferTargetQuery</name>
    <message>
        <source>Added to Transfer Targets</source>
        <translation>獲得候補に追加しました</translation>
    </message>
    <message>
        <source>Removed from Transfer Targets</source>
        <translation>獲得候補から削除しました</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>Potential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak Foot Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak Foot Accuracy</source>
        <translation>逆足の精度</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injury Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stronger Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnix::SimpleMyClubQuery</name>
    <message>
        <source>added to My Team</source>
        <translation>をマイチームに追加しました</translation>
    </message>
    <message>
        <source>Player removed from My Team</source>
        <translation>選手をマイチームから削除しました</translation>
    </message>
    <message>
        <source>removed from My Team</source>
        <translation>をマイチームから削除しました</translation>
    </message>
</context>
</TS>
