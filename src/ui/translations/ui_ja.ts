<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppBar</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>RadarChart</name>
    <message>
        <source>SHO</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>DRI</source>
        <translation>ドリブル</translation>
    </message>
    <message>
        <source>SPD</source>
        <translation>スピード</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>PHY</source>
        <translation>フィジカル</translation>
    </message>
    <message>
        <source>PAS</source>
        <translation>パス</translation>
    </message>
</context>
</TS>
