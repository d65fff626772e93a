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
</TS>
