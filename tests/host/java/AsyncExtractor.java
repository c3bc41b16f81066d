package @EXTRACTOR_PACKAGE@;

public class AsyncExtractor {
    public native String getKeyValue();
}
