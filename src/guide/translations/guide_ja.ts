<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DownloadButton</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>動画をダウンロード</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Videos downloaded</source>
        <translation>動画をダウンロードしました</translation>
    </message>
</context>
<context>
    <name>DownloadFailure</name>
    <message>
        <source>The videos could not be downloaded</source>
        <translation>動画をダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Check the connection and try again. The guide still streams its videos.</source>
        <translation>接続を確認して、もう一度お試しください。ガイドの動画はストリーミングで引き続き見られます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>EntryRow</name>
    <message>
        <source>Has a description</source>
        <translation>説明あり</translation>
    </message>
</context>
<context>
    <name>FocusView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GeneralControlsScreen</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>PadAnimation</name>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>PossessionTabs</name>
    <message>
        <source>In possession</source>
        <translation>攻撃時</translation>
    </message>
    <message>
        <source>Out of possession</source>
        <translation>守備時</translation>
    </message>
</context>
<context>
    <name>Term</name>
    <message>
        <source>General controls</source>
        <translation>基本操作</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>左スティック</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>右スティック</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Through</source>
        <translation>スルー</translation>
    </message>
    <message>
        <source>Lob</source>
        <translation>ロブ</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>左ショルダー</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>右ショルダー</translation>
    </message>
    <message>
        <source>Left trigger</source>
        <translation>左トリガー</translation>
    </message>
    <message>
        <source>Right trigger</source>
        <translation>右トリガー</translation>
    </message>
    <message>
        <source>Touch stick</source>
        <translation>タッチスティック</translation>
    </message>
    <message>
        <source>Pass button</source>
        <translation>パスボタン</translation>
    </message>
    <message>
        <source>Shoot button</source>
        <translation>シュートボタン</translation>
    </message>
    <message>
        <source>Sprint button</source>
        <translation>ダッシュボタン</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>スワイプ</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Run in any direction.</source>
        <translation>好きな方向に走ります。</translation>
    </message>
    <message>
        <source>Hold to sprint.</source>
        <translation>押し続けるとダッシュします。</translation>
    </message>
    <message>
        <source>Hold to take slower, careful touches.</source>
        <translation>押し続けると、ゆっくり丁寧にボールを運びます。</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>A pass along the ground to the nearest teammate.</source>
        <translation>近くの味方へのグラウンダーのパスです。</translation>
    </message>
    <message>
        <source>A lofted pass over the defence.</source>
        <translation>守備の頭上を越える浮き球のパスです。</translation>
    </message>
    <message>
        <source>A ball into the space ahead of a runner.</source>
        <translation>走り込む味方の前のスペースへ出すボールです。</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Hold longer for more power.</source>
        <translation>長く押すほど強く蹴ります。</translation>
    </message>
    <message>
        <source>A lighter, placed shot.</source>
        <translation>力を抑えてコースを狙うシュートです。</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>Hold to close down the player on the ball.</source>
        <translation>押し続けると、ボール保持者に寄せます。</translation>
    </message>
    <message>
        <source>Switch to the player nearest the ball.</source>
        <translation>ボールに最も近い選手に切り替えます。</translation>
    </message>
    <message>
        <source>A sliding tackle.</source>
        <translation>スライディングタックルです。</translation>
    </message>
    <message>
        <source>Set pieces</source>
        <translation>セットプレー</translation>
    </message>
    <message>
        <source>Aim the kick.</source>
        <translation>キックの狙いを定めます。</translation>
    </message>
    <message>
        <source>Strike at goal from a free kick.</source>
        <translation>フリーキックから直接ゴールを狙います。</translation>
    </message>
    <message>
        <source>Add spin to the ball.</source>
        <translation>ボールに回転をかけます。</translation>
    </message>
    <message>
        <source>Match controls</source>
        <translation>試合の操作</translation>
    </message>
    <message>
        <source>Ground pass</source>
        <translation>グラウンダーパス</translation>
    </message>
    <message>
        <source>Aim with the stick and tap to play the ball along the ground. A longer press sends it further.</source>
        <translation>スティックで狙いを定めて軽く押すと、地を這うパスを出します。長く押すほど遠くへ届きます。</translation>
    </message>
    <message>
        <source>Through ball</source>
        <translation>スルーパス</translation>
    </message>
    <message>
        <source>Plays the ball into space for a teammate to run onto. Time it with the run, not after it.</source>
        <translation>味方が走り込むスペースへボールを送ります。走り出しに合わせて出しましょう。遅れると通りません。</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Hold to build power and release before the bar fills, or the ball flies over.</source>
        <translation>押してパワーをため、ゲージが満タンになる前に離します。ためすぎるとふかしてしまいます。</translation>
    </message>
    <message>
        <source>Lofted pass</source>
        <translation>浮き球パス</translation>
    </message>
    <message>
        <source>Lifts the ball over the defenders to a teammate further away.</source>
        <translation>守備の頭上を越えて、遠くの味方へボールを送ります。</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>ダッシュ</translation>
    </message>
    <message>
        <source>Hold while running. Sprinting tires players and makes the ball harder to keep close.</source>
        <translation>走りながら押し続けます。ダッシュは体力を使い、ボールも足元から離れやすくなります。</translation>
    </message>
    <message>
        <source>First touch</source>
        <translation>ファーストタッチ</translation>
    </message>
    <message>
        <source>Fake shot</source>
        <translation>シュートフェイント</translation>
    </message>
    <message>
        <source>Shield the ball</source>
        <translation>ボールキープ</translation>
    </message>
    <message>
        <source>Keeps your body between the ball and the defender while you wait for support.</source>
        <translation>味方の助けを待つ間、相手とボールの間に体を入れて守ります。</translation>
    </message>
    <message>
        <source>One-two</source>
        <translation>ワンツー</translation>
    </message>
    <message>
        <source>Pass and run: the teammate plays the ball straight back into your path.</source>
        <translation>パスを出して走ると、味方がそのままリターンを返します。</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>プレス</translation>
    </message>
    <message>
        <source>Team press</source>
        <translation>チームプレス</translation>
    </message>
    <message>
        <source>A second player joins the press. Use it briefly: it opens gaps.</source>
        <translation>2人目の選手がプレスに加わります。スペースが空くので、使うのは短い間だけに。</translation>
    </message>
    <message>
        <source>Sliding tackle</source>
        <translation>スライディングタックル</translation>
    </message>
    <message>
        <source>A last resort: a mistimed slide gives away a foul.</source>
        <translation>最後の手段です。タイミングを誤るとファウルになります。</translation>
    </message>
    <message>
        <source>Switch player</source>
        <translation>選手切り替え</translation>
    </message>
    <message>
        <source>Takes control of the defender nearest the ball.</source>
        <translation>ボールに最も近い守備の選手を操作します。</translation>
    </message>
    <message>
        <source>Shoulder challenge</source>
        <translation>ショルダーチャージ</translation>
    </message>
    <message>
        <source>Run into the carrier&apos;s side to knock him off the ball.</source>
        <translation>保持者の体の横からぶつかり、ボールを奪います。</translation>
    </message>
    <message>
        <source>Keeper rush</source>
        <translation>キーパー飛び出し</translation>
    </message>
    <message>
        <source>Sends the goalkeeper out to meet a player through on goal.</source>
        <translation>抜け出した相手に向かってキーパーを飛び出させます。</translation>
    </message>
    <message>
        <source>Steps over the ball one way and goes the other.</source>
        <translation>ボールをまたいで一方に見せかけ、逆へ抜けます。</translation>
    </message>
    <message>
        <source>Two quick touches from one foot to the other past the defender.</source>
        <translation>左右の足で素早く2回触れて、相手をかわします。</translation>
    </message>
    <message>
        <source>A shift of weight that moves the ball sideways in one touch.</source>
        <translation>体重移動で、1タッチでボールを横へずらします。</translation>
    </message>
    <message>
        <source>Outside of the foot one way, inside the other.</source>
        <translation>足の外側で一方へ、内側で逆へ切り返します。</translation>
    </message>
    <message>
        <source>Spins over the ball, turning the back on the defender.</source>
        <translation>ボールの上で回転し、相手に背を向けてかわします。</translation>
    </message>
    <message>
        <source>Flicks the ball up behind the standing leg and over the head.</source>
        <translation>軸足の後ろからボールを跳ね上げ、頭上を越えさせます。</translation>
    </message>
    <message>
        <source>Cuts the ball behind the body and sets off the other way.</source>
        <translation>体の後ろでボールを切り返し、逆方向へ抜け出します。</translation>
    </message>
    <message>
        <source>Pulls the ball back with the sole and turns away.</source>
        <translation>足裏でボールを引き、向きを変えます。</translation>
    </message>
    <message>
        <source>Bounces the ball off the inside of both feet.</source>
        <translation>両足の内側でボールを弾ませます。</translation>
    </message>
    <message>
        <source>Rolls the ball sideways under the sole to buy a moment.</source>
        <translation>足裏でボールを横に転がし、時間を作ります。</translation>
    </message>
    <message>
        <source>Lifts the ball gently over a keeper who has come off the line.</source>
        <translation>前に出たキーパーの頭上を、ふわりと越えるシュートです。</translation>
    </message>
    <message>
        <source>A strike with no spin that dips and swerves late.</source>
        <translation>無回転で、終盤に落ちて揺れるシュートです。</translation>
    </message>
    <message>
        <source>Topspin that brings the ball down under the bar.</source>
        <translation>縦回転でクロスバーの下に落とすシュートです。</translation>
    </message>
    <message>
        <source>A low strike that climbs towards the top corner.</source>
        <translation>低い弾道から上隅へ伸び上がるシュートです。</translation>
    </message>
    <message>
        <source>Bends the ball around the keeper from outside the box.</source>
        <translation>ペナルティーエリアの外から、キーパーを巻くように曲げます。</translation>
    </message>
    <message>
        <source>Strikes with the outside of the foot so the ball bends away.</source>
        <translation>足の外側で蹴り、外へ曲がるボールを放ちます。</translation>
    </message>
    <message>
        <source>A volley in the air with the back to goal.</source>
        <translation>ゴールに背を向けたまま、空中でボレーします。</translation>
    </message>
    <message>
        <source>A flick with the heel when the ball runs past the body.</source>
        <translation>体を通り過ぎるボールを、かかとで流し込みます。</translation>
    </message>
    <message>
        <source>Kicks with the leg crossed behind the standing one.</source>
        <translation>軸足の後ろに蹴り足を回して蹴ります。</translation>
    </message>
    <message>
        <source>Dribbling skills</source>
        <translation>ドリブルスキル</translation>
    </message>
    <message>
        <source>Feints</source>
        <translation>フェイント</translation>
    </message>
    <message>
        <source>Shooting skills</source>
        <translation>シュートスキル</translation>
    </message>
    <message>
        <source>Chip over the keeper</source>
        <translation>キーパーの頭上を抜く</translation>
    </message>
</context>
<context>
    <name>TouchAnimation</name>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>ダッシュ</translation>
    </message>
</context>
</TS>
