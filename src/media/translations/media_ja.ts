<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CardFace</name>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Left foot</source>
        <translation>左足</translation>
    </message>
    <message>
        <source>Right foot</source>
        <translation>右足</translation>
    </message>
</context>
<context>
    <name>CardScreen</name>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>カードを編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save GIF</source>
        <translation>GIFを保存</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Open pack</source>
        <translation>パックを開ける</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>Player</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>総合値</translation>
    </message>
    <message>
        <source>Player size</source>
        <translation>選手の大きさ</translation>
    </message>
    <message>
        <source>Player rotation</source>
        <translation>選手の角度</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>ロゴの大きさ</translation>
    </message>
    <message>
        <source>Player picture</source>
        <translation>選手の画像</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>ポジション</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>コンディション</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>トレンド</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>フィーチャー</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>レジェンド</translation>
    </message>
    <message>
        <source>Background size</source>
        <translation>背景の大きさ</translation>
    </message>
    <message>
        <source>Background rotation</source>
        <translation>背景の角度</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗さ</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>背景の画像</translation>
    </message>
    <message>
        <source>Foreground picture</source>
        <translation>前景の画像</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>カードの種類</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pick an Image</source>
        <translation>画像を選ぶ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>No pictures in this folder</source>
        <translation>このフォルダーに画像はありません</translation>
    </message>
    <message>
        <source>This folder cannot be opened</source>
        <translation>このフォルダーは開けません</translation>
    </message>
    <message>
        <source>PNG and JPG pictures show here.</source>
        <translation>PNG と JPG の画像がここに表示されます。</translation>
    </message>
</context>
<context>
    <name>KitScreen</name>
    <message>
        <source>Kits</source>
        <translation>ユニフォーム</translation>
    </message>
    <message>
        <source>Previous kit</source>
        <translation>前のユニフォーム</translation>
    </message>
    <message>
        <source>Kit maker</source>
        <translation>ユニフォームメーカー</translation>
    </message>
    <message>
        <source>Next kit</source>
        <translation>次のユニフォーム</translation>
    </message>
    <message>
        <source>Try another club, or check the connection.</source>
        <translation>別のクラブを選ぶか、接続を確認してください。</translation>
    </message>
    <message>
        <source>No kit to show</source>
        <translation>ユニフォームがありません</translation>
    </message>
    <message>
        <source>This link cannot be opened</source>
        <translation>このリンクは開けません</translation>
    </message>
</context>
<context>
    <name>PackOpenerScreen</name>
    <message>
        <source>Open pack</source>
        <translation>パックを開ける</translation>
    </message>
    <message>
        <source>Open again</source>
        <translation>もう一度開ける</translation>
    </message>
</context>
<context>
    <name>PicturePicks</name>
    <message>
        <source>From the gallery</source>
        <translation>ギャラリーから</translation>
    </message>
    <message>
        <source>From the files</source>
        <translation>ファイルから</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>画像 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Pick an Image</source>
        <translation>画像を選ぶ</translation>
    </message>
</context>
<context>
    <name>PlayerEditorScreen</name>
    <message>
        <source>Player editor</source>
        <translation>選手エディター</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>ポジション</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>総合値</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>コンディション</translation>
    </message>
    <message>
        <source>Playing style</source>
        <translation>プレースタイル</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>能力</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>スキル</translation>
    </message>
    <message>
        <source>Other positions</source>
        <translation>他のポジション</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>特性</translation>
    </message>
</context>
<context>
    <name>tarnix::CardSwitches</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>総合値</translation>
    </message>
    <message>
        <source>Highlight the overall</source>
        <translation>総合値を強調</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>ポジション</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>コンディション</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>国旗</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Logo in the corner</source>
        <translation>ロゴを隅に置く</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>ボール</translation>
    </message>
    <message>
        <source>Darken the background</source>
        <translation>背景を暗くする</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
</context>
<context>
    <name>tarnix::KitLoader</name>
    <message>
        <source>No kits for this team :(</source>
        <translation>このチームのユニフォームはありません :(</translation>
    </message>
    <message>
        <source>This kit could not be read.</source>
        <translation>このユニフォームを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>アウェイ</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>サード</translation>
    </message>
    <message>
        <source>Goalkeeper</source>
        <translation>ゴールキーパー</translation>
    </message>
</context>
<context>
    <name>tarnix::PlayerBackGroundTextureDownloader</name>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Foregrounds</source>
        <translation>前景</translation>
    </message>
</context>
<context>
    <name>tarnix::PlayerCard</name>
    <message>
        <source>Player not found</source>
        <translation>選手が見つかりません</translation>
    </message>
    <message>
        <source>%1cm %2kg Age %3</source>
        <translation>%1cm %2kg %3歳</translation>
    </message>
</context>
<context>
    <name>tarnix::PlayerCreatorManager</name>
    <message>
        <source>Player not found</source>
        <translation>選手が見つかりません</translation>
    </message>
    <message>
        <source>%1 Height
%2 Weight
%3 Age</source>
        <translation>%1 身長
%2 体重
%3 年齢</translation>
    </message>
    <message>
        <source>Stronger foot</source>
        <translation>利き足</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Weak foot usage</source>
        <translation>逆足頻度</translation>
    </message>
    <message>
        <source>Weak foot accuracy</source>
        <translation>逆足精度</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>調子の波</translation>
    </message>
    <message>
        <source>Injury resistance</source>
        <translation>ケガ耐性</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>身長</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>体重</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年齢</translation>
    </message>
</context>
<context>
    <name>tarnix::ScreenShotHelperController</name>
    <message>
        <source>The card could not be drawn.</source>
        <translation>カードを描けませんでした。</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>何も録画されていません。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
</context>
</TS>
